// The stitch player's controls on the page: buttons for what its keys do, its
// timeline as a slider (for the keyboard and screen readers), and its status
// line, all kept in step with the player in the module. The keys themselves
// go to the player while it is open.
import { readText, withText } from './module_text.js';

// Each button and the key of the player it presses.
const BUTTONS = [
  ['Start', 'Home'],
  ['Previous colour', 'PageUp'],
  ['Previous stitch', 'ArrowLeft'],
  ['Play', ' '],
  ['Next stitch', 'ArrowRight'],
  ['Next colour', 'PageDown'],
  ['End', 'End'],
  ['Slower', '-'],
  ['Faster', '+'],
  ['Close', 'Escape'],
];

export function installPlayerPanel(app) {
  const pressKey = (key) => withText(app, key, (name) => app._mirabo_player_key(name));

  const panel = document.createElement('section');
  panel.id = 'player';
  panel.className = 'floating';
  panel.hidden = true;
  panel.setAttribute('aria-label', 'Stitch player');
  const buttons = new Map();
  const bar = document.createElement('div');
  bar.className = 'player-buttons';
  for (const [name, key] of BUTTONS) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = name;
    button.addEventListener('click', () => {
      pressKey(key);
      update();
    });
    buttons.set(name, button);
    bar.append(button);
  }
  const slider = document.createElement('input');
  slider.type = 'range';
  slider.id = 'player-timeline';
  slider.min = '0';
  slider.step = '1';
  slider.setAttribute('aria-label', 'Stitches placed');
  slider.addEventListener('input', () => {
    app._mirabo_player_seek(Number(slider.value));
    update();
  });
  const status = document.createElement('p');
  status.id = 'player-status';
  status.setAttribute('aria-live', 'polite');
  panel.append(bar, slider, status);
  document.body.append(panel);

  let wasOpen = false;
  // The page follows the player: its position, its pause and its status.
  function update() {
    const open = app._mirabo_player_is_open() !== 0;
    if (!open) {
      if (wasOpen) {
        wasOpen = false;
        panel.hidden = true;
        document.body.classList.remove('player-open');
      }
      return;
    }
    const count = app._mirabo_player_count();
    const position = app._mirabo_player_position();
    if (slider.max !== String(count)) slider.max = String(count);
    if (slider.value !== String(position)) slider.value = String(position);
    slider.setAttribute('aria-valuetext', `stitch ${position} of ${count}`);
    const playPause = buttons.get('Play');
    const label = app._mirabo_player_paused() !== 0 ? 'Play' : 'Pause';
    if (playPause.textContent !== label) playPause.textContent = label;
    const text = readText(app, app._mirabo_player_status());
    if (status.textContent !== text) status.textContent = text;
  }
  function follow() {
    update();
    if (wasOpen) requestAnimationFrame(follow);
  }

  document.addEventListener('keydown', (event) => {
    // Keys typed into the page's own fields (the slider, the settings) stay theirs.
    if (!wasOpen || event.target.closest?.('input, select, textarea') || event.altKey || event.ctrlKey || event.metaKey) return;
    // A focused button takes Space itself; every other key of the player goes to it.
    if (event.key === ' ' && event.target instanceof HTMLButtonElement) return;
    if (pressKey(event.key) !== 0) {
      event.preventDefault();
      update();
    }
  });

  return {
    open(index) {
      if (app._mirabo_player_open(index) === 0) return false;
      wasOpen = true;
      panel.hidden = false;
      document.body.classList.add('player-open');
      follow();
      return true;
    },
    update,
  };
}
