"use strict";
// How long the saver page takes from its load to its first stitch, in
// Debian's Chromium: each round opens the page afresh (a new browser context,
// so nothing is cached) and reads the module's time of its first stitch,
// which counts from the start of the page's navigation. Prints each round,
// then the median, the fastest and the slowest.
//
// usage: node bench/web_first_stitch.js [SITE_DIR] [ROUNDS]
//   (after cmake --build --preset web; defaults build/web/site and 15)
const path = require("path");
const { serveSite, launchBrowser, openPage, loadSaver } = require("../tests/web/harness");

const site = process.argv[2] || path.join(__dirname, "../build/web/site");
const rounds = Number(process.argv[3] || 15);

async function main() {
  const { server, address } = await serveSite(site);
  const browser = await launchBrowser();
  const times = [];
  try {
    for (let round = 1; round <= rounds; ++round) {
      const page = await openPage(browser, 1920, 1080);
      await loadSaver(page, address, "seed=1");
      await page.waitForFunction(() => window.miraboPage.module._mirabo_first_stitch_ms() > 0, null, { timeout: 20000 });
      const figures = await page.evaluate(() => {
        const navigation = performance.getEntriesByType("navigation")[0];
        return {
          stitch: window.miraboPage.module._mirabo_first_stitch_ms(),
          loaded: navigation.domContentLoadedEventEnd,
        };
      });
      times.push(figures.stitch);
      console.log(`round ${round}: first stitch ${figures.stitch.toFixed(1)} ms after the load began ` +
        `(document ready at ${figures.loaded.toFixed(1)} ms)`);
      await page.context().close();
    }
  } finally {
    await browser.close();
    server.kill();
  }
  times.sort((a, b) => a - b);
  console.log(`first stitch over ${rounds} loads at 1920x1080: median ${times[Math.floor(rounds / 2)].toFixed(1)} ms, ` +
    `fastest ${times[0].toFixed(1)} ms, slowest ${times[rounds - 1].toFixed(1)} ms`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
