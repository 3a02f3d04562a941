// "Designs…": files, a folder or a drop become the designs the saver plays.
// Each file is checked by the module as it arrives, one at a time with a
// pause for the page between them, so a hundred files keep it responsive; a
// file too large is refused by its size before it is read. The refused ones
// are named in a list with the reader's reason.
import { readText, withText } from './module_text.js';

const isDesignName = (path) => /\.vxf$/i.test(path);
const byPath = (a, b) => a.path.toLowerCase().localeCompare(b.path.toLowerCase());

function element(tag, properties = {}, children = []) {
  const made = Object.assign(document.createElement(tag), properties);
  made.append(...children);
  return made;
}

// Lets the page draw and take input before the next file.
const pause = () => new Promise((resolve) => setTimeout(resolve, 0));

// The line that refuses the file, or null when the module keeps it.
async function offer(app, file, path) {
  const bySize = withText(app, path, (name) => readText(app, app._mirabo_page_offer_size(name, file.size)));
  if (bySize !== null) return bySize;
  let bytes;
  try {
    bytes = new Uint8Array(await file.arrayBuffer());
  } catch {
    return withText(app, path, (name) => readText(app, app._mirabo_page_unopenable(name)));
  }
  const pointer = app._malloc(Math.max(1, bytes.length));
  try {
    app.HEAPU8.set(bytes, pointer);
    const line = withText(app, path, (name) => readText(app, app._mirabo_page_offer_design(name, pointer, bytes.length)));
    return line === '' ? null : line;
  } finally {
    app._free(pointer);
  }
}

// Builds the button, its menu and the list of refusals; `onPlay` runs when
// the saver has started on a new choice.
export function installDesignChoice(app, onPlay) {
  const files = element('input', { type: 'file', id: 'design-files', multiple: true, hidden: true });
  const folder = element('input', { type: 'file', id: 'design-folder', webkitdirectory: true, hidden: true });
  const chooseFiles = element('button', { type: 'button', textContent: 'Files…' });
  const chooseFolder = element('button', { type: 'button', textContent: 'A folder…' });
  const menu = element('div', { id: 'designs-menu', hidden: true }, [
    chooseFiles, chooseFolder, element('p', { textContent: 'or drop design files anywhere on the page' }), files, folder,
  ]);
  const opener = element('button', { type: 'button', id: 'designs-button', textContent: 'Designs…' });
  opener.setAttribute('aria-expanded', 'false');
  opener.setAttribute('aria-controls', 'designs-menu');
  const progress = element('p', { id: 'designs-progress' });
  progress.setAttribute('aria-live', 'polite');
  document.body.append(element('div', { className: 'floating designs-bar' }, [opener, menu, progress]));

  const refusedList = element('ul', { id: 'refused-list' });
  const dismiss = element('button', { type: 'button', textContent: 'Dismiss' });
  const refusals = element('section', { id: 'refused-designs', className: 'floating', hidden: true }, [
    element('h2', { id: 'refused-heading', textContent: 'Files not taken' }), refusedList, dismiss,
  ]);
  refusals.setAttribute('aria-labelledby', 'refused-heading');
  document.body.append(refusals);

  const showMenu = (shown) => {
    menu.hidden = !shown;
    opener.setAttribute('aria-expanded', String(shown));
  };
  opener.addEventListener('click', () => showMenu(menu.hidden));
  chooseFiles.addEventListener('click', () => files.click());
  chooseFolder.addEventListener('click', () => folder.click());
  dismiss.addEventListener('click', () => {
    refusals.hidden = true;
    refusedList.replaceChildren();
  });

  let taking = Promise.resolve();
  // One choice at a time: a second waits for the first.
  const take = (chosen) => {
    taking = taking.then(() => takeChoice(chosen));
    return taking;
  };

  async function takeChoice(chosen) {
    showMenu(false);
    refusedList.replaceChildren();
    refusals.hidden = true;
    app._mirabo_page_choice_begin();
    for (const [index, { file, path }] of chosen.entries()) {
      progress.textContent = `Reading ${index + 1} of ${chosen.length}: ${path}`;
      const line = await offer(app, file, path);
      if (line !== null) {
        refusedList.append(element('li', { textContent: line }));
        refusals.hidden = false;
      }
      await pause();
    }
    const kept = app._mirabo_page_choice_end();
    progress.textContent = kept > 0 ? `${kept} of ${chosen.length} files play` : 'No design among the files; the designs before play on';
    if (kept > 0) onPlay();
  }

  files.addEventListener('change', () => {
    take([...files.files].map((file) => ({ file, path: file.name })));
    files.value = '';
  });
  // A folder gives its design files, in its subfolders too, in the order of their paths.
  folder.addEventListener('change', () => {
    const chosen = [...folder.files].map((file) => ({ file, path: file.webkitRelativePath || file.name }));
    take(chosen.filter(({ path }) => isDesignName(path)).sort(byPath));
    folder.value = '';
  });
  document.addEventListener('dragover', (event) => event.preventDefault());
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    const dropped = [...(event.dataTransfer?.files ?? [])];
    if (dropped.length > 0) take(dropped.map((file) => ({ file, path: file.name })));
  });
  // For the tests: resolves when every choice made so far has been taken.
  return { taken: () => taking };
}
