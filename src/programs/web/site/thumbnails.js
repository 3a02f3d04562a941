// The designs in play as a row of thumbnails, each a button named by the
// design's file name; choosing one opens it in the player.
import { readText } from './module_text.js';

function drawThumbnail(app, canvas, index) {
  const size = app._mirabo_page_thumbnail_size();
  canvas.width = size;
  canvas.height = size;
  const pointer = app._mirabo_page_thumbnail(index);
  if (!pointer) return;
  // Copied out at once: the next call draws into the same pixels.
  const pixels = new Uint8ClampedArray(app.HEAPU8.buffer, pointer, size * size * 4).slice();
  canvas.getContext('2d').putImageData(new ImageData(pixels, size, size), 0, 0);
}

// Returns show(), which draws the row again for the designs in play now.
export function installThumbnails(app, onChoose) {
  const row = document.createElement('nav');
  row.id = 'thumbnails';
  row.className = 'floating';
  row.setAttribute('aria-label', 'Designs in play');
  document.body.append(row);

  function show() {
    const buttons = [];
    for (let index = 0; index < app._mirabo_page_design_count(); index++) {
      const name = readText(app, app._mirabo_page_design_name(index));
      const picture = document.createElement('canvas');
      picture.setAttribute('aria-hidden', 'true');
      drawThumbnail(app, picture, index);
      const label = document.createElement('span');
      label.textContent = name;
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'thumbnail';
      button.title = name;
      button.append(picture, label);
      button.addEventListener('click', () => onChoose(index));
      buttons.push(button);
    }
    row.replaceChildren(...buttons);
  }
  show();
  return { show };
}
