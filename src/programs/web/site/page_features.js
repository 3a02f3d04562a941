// The page's designs, thumbnails, player and settings, installed by page.js
// once the module is ready, before the saver starts from the address.
import { installDesignChoice } from './design_choice.js';
import { installPlayerPanel } from './player_panel.js';
import { installSettingsPanel } from './settings_panel.js';
import { installThumbnails } from './thumbnails.js';

export function installPageFeatures(miraboPage) {
  const app = miraboPage.module;
  const thumbnails = installThumbnails(app, (index) => player.open(index));
  const player = installPlayerPanel(app);
  const choice = installDesignChoice(app, () => thumbnails.show());
  installSettingsPanel(app, (settings, seed) => miraboPage.start(settings, seed));
  // For the tests: each choice of designs, once taken.
  Object.assign(miraboPage, { designsTaken: choice.taken, player });
}
