"use strict";
// The browser edition's tests: the saver page in Debian's Chromium against
// the native saver's pictures (vxf render), the canvas against the module's
// buffer, full screen, the address's settings, the module's size; no request
// leaves 127.0.0.1 and the console shows no error.
//
// usage: node --no-experimental-fetch saver_page_tests.js SITE_DIR VXF WORK_DIR
const { execFileSync } = require("child_process");
const crypto = require("crypto");
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const { PNG } = require("pngjs");
const { serveSite, launchBrowser, Tally, openPage, loadSaver, moduleBuffer, freshFolder } = require("./harness");

const [site, vxf, work] = process.argv.slice(2);
const tally = new Tally();
const pages = [];

// The module and its glue, gzipped, stay within this.
const kSizeLimit = 200 * 1024;
// The caption is the browser's font, not cairo's: in its rows, from its top
// (30 above the bottom) to the bottom edge, shades of its black text on the
// background may differ.
const kCaptionTop = 30;

async function newPage(browser, width, height, scale) {
  const page = await openPage(browser, width, height, scale);
  pages.push(page);
  return page;
}

function checkSize() {
  const gzipped = (name) => zlib.gzipSync(fs.readFileSync(path.join(site, name)), { level: 9 }).length;
  const total = gzipped("mirabokun.wasm") + gzipped("mirabokun.js");
  tally.check(`the module and its glue are at most ${kSizeLimit} bytes gzipped`, total <= kSizeLimit, `${total} bytes`);
}

// The native saver's frame after `ticks` ticks, as RGBA bytes.
function nativeFrame(name, ini, seed, width, height, ticks) {
  const folder = freshFolder(work, name);
  const config = path.join(folder, "settings.ini");
  fs.writeFileSync(config, `[Config]\n${Object.entries(ini).map(([key, value]) => `${key}=${value}\n`).join("")}`);
  execFileSync(vxf, ["render", "--config", config, "--frames", folder, "--ticks", String(ticks), "--every",
    String(ticks), "--screen", `${width}x${height}`, "--seed", String(seed)]);
  const png = PNG.sync.read(fs.readFileSync(path.join(folder, `frame-${String(ticks).padStart(6, "0")}.png`)));
  return { width: png.width, height: png.height, data: png.data };
}

const kBackground = [190, 215, 255];

function colourAt(picture, x, y) {
  const i = (y * picture.width + x) * 4;
  return [picture.data[i], picture.data[i + 1], picture.data[i + 2]];
}

const sameColour = (a, b) => a[0] === b[0] && a[1] === b[1] && a[2] === b[2];

// Black text's coverage over the background: each channel the background's
// times one factor, within rounding.
function isTextShade(colour) {
  const factor = colour[2] / kBackground[2];
  return colour.every((channel, i) => Math.abs(channel - kBackground[i] * factor) <= 2);
}

// Whether `colour` is at a neighbour of (x, y) in `picture`.
function nextTo(picture, x, y, colour) {
  for (let dy = -1; dy <= 1; ++dy) {
    for (let dx = -1; dx <= 1; ++dx) {
      const nx = x + dx, ny = y + dy;
      if ((dx || dy) && nx >= 0 && ny >= 0 && nx < picture.width && ny < picture.height &&
          sameColour(colourAt(picture, nx, ny), colour)) {
        return true;
      }
    }
  }
  return false;
}

// Whether the pictures part on the edge of a wide line, where the pixels
// backend's rule and cairo's rasteriser decide a pixel differently: a side
// adds the pixel to a line of its own that runs next to it (over the
// background, or over a line drawn before).
function onLineEdge(web, native, x, y, ours, theirs) {
  if (sameColour(theirs, kBackground)) return nextTo(web, x, y, ours);
  if (sameColour(ours, kBackground)) return nextTo(native, x, y, theirs);
  return nextTo(web, x, y, ours) || nextTo(native, x, y, theirs);
}

// Where two pictures of one size differ: in the caption's text, on wide
// lines' edges, elsewhere; and how many pixels the native picture drew.
function differences(web, native) {
  let elsewhere = 0, edges = 0, inCaption = 0, drawn = 0, first = null;
  for (let y = 0; y < web.height; ++y) {
    for (let x = 0; x < web.width; ++x) {
      const ours = colourAt(web, x, y), theirs = colourAt(native, x, y);
      if (!sameColour(theirs, kBackground)) drawn += 1;
      if (sameColour(ours, theirs)) continue;
      if (y >= web.height - kCaptionTop && isTextShade(ours) && isTextShade(theirs)) {
        inCaption += 1;
      } else if (onLineEdge(web, native, x, y, ours, theirs)) {
        edges += 1;
      } else {
        elsewhere += 1;
        if (!first) first = `(${x}, ${y}) web ${ours.join(",")} native ${theirs.join(",")}`;
      }
    }
  }
  return { elsewhere, edges, inCaption, drawn, first };
}

// The caption's dark letters (shades of black text on the background, below
// 100 in blue) in its rows: where they lie (a tenth of them left of `left`,
// a tenth right of `right`, so that a stray pixel between stitches over the
// caption moves neither), how many, and how many of them are dark in `other`
// (when given).
function captionInk(picture, other) {
  const columns = [], rows = [];
  let shared = 0;
  const dark = (p, x, y) => {
    const colour = colourAt(p, x, y);
    return colour[2] < 100 && isTextShade(colour);
  };
  for (let y = picture.height - kCaptionTop; y < picture.height; ++y) {
    for (let x = 0; x < picture.width; ++x) {
      if (!dark(picture, x, y)) continue;
      columns.push(x);
      rows.push(y);
      if (other && dark(other, x, y)) shared += 1;
    }
  }
  columns.sort((a, b) => a - b);
  rows.sort((a, b) => a - b);
  const tenth = (list, part) => list[Math.floor((list.length - 1) * part)];
  return {
    place: { left: tenth(columns, 0.1), right: tenth(columns, 0.9), top: tenth(rows, 0.1), bottom: tenth(rows, 0.9) },
    count: columns.length,
    shared,
  };
}

// The browser's letters are not cairo's, but they are black, in the same
// place and about as wide: their places agree within five pixels, and half
// the page's dark pixels or more are dark in the native picture (black text
// of the right place shares about two thirds; text that fades toward the
// letters' middles, a third).
function sameCaption(web, native) {
  const ours = captionInk(web, native), theirs = captionInk(native, web);
  const near = Object.keys(ours.place).every((side) => Math.abs(ours.place[side] - theirs.place[side]) <= 5);
  return {
    ok: theirs.count > 0 && near && ours.shared >= 0.5 * ours.count,
    seen: `letters at ${JSON.stringify(ours.place)} against ${JSON.stringify(theirs.place)}, ` +
      `${ours.shared} of ${ours.count} dark pixels dark in both`,
  };
}

// The address's settings, as the native saver stores them, with ticks enough to
// draw stitches, finish a design, hold it or start the next.
const kComparisons = [
  {
    name: "thin lines, fast, five stitches a step, the longest hold",
    query: "thickness=1&tick=1&stitches=5&hold=500&size=60&rotation=small&seed=5",
    ini: { PenSize: 0, DrawSpeed: 1, DrawStep: 3, HoldTime: 500, Reduction: 60, Rotation: 1 },
    seed: 5,
    ticks: 400,
  },
  {
    name: "the defaults (two-pixel lines), a design finished and the next begun",
    query: "seed=7",
    ini: {},
    seed: 7,
    ticks: 1500,
  },
  {
    name: "three-pixel lines, whole turns, the full size, the shortest hold",
    query: "thickness=3&rotation=full&size=100&hold=50&stitches=1&seed=12345",
    ini: { PenSize: 2, Rotation: 3, Reduction: 100, HoldTime: 50, DrawStep: 0 },
    seed: 12345,
    ticks: 900,
  },
  {
    name: "a value out of range: said on the page, the defaults taken",
    query: "thickness=7&seed=3",
    ini: {},
    seed: 3,
    ticks: 300,
    message: /^thickness=7 is refused: thickness takes 1\|2\|3; the default, 2, is used$/,
  },
];

// The saver restarted from the address with time held, run for `ticks` ticks.
async function runHeld(page, ticks) {
  await page.evaluate((ticks) => {
    const module = window.miraboPage.module;
    module._mirabo_hold_time(1);
    window.miraboPage.startFromAddress();
    module._mirabo_run_ticks(ticks);
  }, ticks);
  return moduleBuffer(page);
}

async function checkAgainstNative(browser, address) {
  const [width, height] = [900, 600];
  for (const comparison of kComparisons) {
    const page = await newPage(browser, width, height);
    await loadSaver(page, address, comparison.query);
    const web = await runHeld(page, comparison.ticks);
    const native = nativeFrame(`native-${comparison.seed}`, comparison.ini, comparison.seed, width, height,
      comparison.ticks);
    const sized = web.width === native.width && web.height === native.height;
    tally.check(`${comparison.name}: the buffer is the stage's size`, sized && web.width === width && web.height === height,
      `web ${web.width}x${web.height}, native ${native.width}x${native.height}`);
    if (!sized) continue;
    const diff = differences(web, native);
    // Thin lines are exact; a wide line's edge may part, on few pixels.
    const edgesAllowed = comparison.ini.PenSize === 0 ? 0 : Math.floor(diff.drawn / 200);
    tally.check(`${comparison.name}: the pixels are the native saver's but in the caption's rows` +
      (edgesAllowed ? " and on wide lines' edges" : ""), diff.elsewhere === 0 && diff.edges <= edgesAllowed,
    `${diff.elsewhere} pixels differ (the first at ${diff.first}), ${diff.edges} on edges of ${diff.drawn} drawn`);
    console.log(`  (${diff.edges} pixels on wide lines' edges of ${diff.drawn} drawn, ${diff.inCaption} in the caption's rows)`);
    const caption = sameCaption(web, native);
    tally.check(`${comparison.name}: the caption is black letters where the native saver's are`, caption.ok, caption.seen);
    if (comparison.message) {
      const said = await page.$$eval("#settings-refused li", (items) => items.map((item) => item.textContent));
      tally.check(`${comparison.name}: the page says so`, said.some((line) => comparison.message.test(line)),
        JSON.stringify(said));
    }
    // A second start with the same seed replays the same picture.
    const again = await runHeld(page, comparison.ticks);
    tally.check(`${comparison.name}: the seed replays the same picture`, again.data.equals(web.data));
    await page.context().close();
  }
}

// The page starts at once on the bundled designs, at the stage's device pixels.
async function checkStart(browser, address) {
  const page = await newPage(browser, 640, 400, 2);
  await loadSaver(page, address);
  await page.waitForFunction(() => window.miraboPage.module._mirabo_first_stitch_ms() > 0, null, { timeout: 20000 });
  const seen = await page.evaluate(() => {
    const module = window.miraboPage.module;
    const stage = document.getElementById("stage");
    return { width: module._mirabo_width(), height: module._mirabo_height(), canvas: [stage.width, stage.height] };
  });
  tally.check("the stage is drawn at device pixels (640x400 at scale 2)",
    seen.width === 1280 && seen.height === 800 && seen.canvas[0] === 1280 && seen.canvas[1] === 800, JSON.stringify(seen));
  // Text at 192 dpi: the caption's letters (the middle eight tenths of them
  // six rows tall at 96 dpi) twice as tall.
  const letters = captionInk(await moduleBuffer(page));
  tally.check("at scale 2 the caption is drawn at twice the resolution",
    letters.place.bottom - letters.place.top >= 12, JSON.stringify(letters.place));
  const listed = await page.evaluate(async () => (await fetch("designs/list.json")).json());
  const bundled = fs.readdirSync(path.join(__dirname, "../../res/designs")).filter((name) => /\.vxf$/i.test(name))
    .sort((a, b) => (a.toLowerCase() < b.toLowerCase() ? -1 : a.toLowerCase() > b.toLowerCase() ? 1 : 0));
  tally.check("the site bundles the designs in the Linux programs' order", JSON.stringify(listed) === JSON.stringify(bundled),
    `${JSON.stringify(listed)} against ${JSON.stringify(bundled)}`);
  // The floating controls hide after a few seconds without input, and come back with it.
  const idle = () => page.evaluate(() => document.body.classList.contains("idle") &&
    getComputedStyle(document.getElementById("toolbar")).pointerEvents === "none");
  await page.waitForFunction(() => document.body.classList.contains("idle"), null, { timeout: 20000 }).catch(() => {});
  tally.check("without input the floating controls hide", await idle());
  await page.mouse.move(50, 50);
  tally.check("a move of the mouse shows them again", !(await idle()));
  await page.context().close();
}

// The buffer's and the canvas's pixels hashed in the page (FNV-1a over red,
// green and blue; carrying them out would take seconds), and the hash itself.
function pictureHashes(page) {
  return page.evaluate(() => {
    const hash = (bytes) => {
      let value = 0x811c9dc5;
      for (let i = 0; i < bytes.length; ++i) {
        if (i % 4 !== 3) value = Math.imul(value ^ bytes[i], 0x01000193) >>> 0;
      }
      return value;
    };
    const module = window.miraboPage.module;
    const stage = document.getElementById("stage");
    const size = module._mirabo_width() * module._mirabo_height() * 4;
    return {
      buffer: hash(module.HEAPU8.subarray(module._mirabo_pixels(), module._mirabo_pixels() + size)),
      canvas: hash(stage.getContext("2d").getImageData(0, 0, stage.width, stage.height).data),
      hash: hash.toString(),
    };
  });
}

// The canvas shows what the buffer holds, and the screen what the canvas does.
async function checkCanvas(browser, address) {
  const page = await newPage(browser, 800, 500);
  await loadSaver(page, address, "seed=9&tick=1");
  await page.waitForFunction(() => window.miraboPage.module._mirabo_first_stitch_ms() > 0, null, { timeout: 20000 });
  // Held still, so the three are read from one picture.
  await page.evaluate(() => {
    window.miraboPage.module._mirabo_hold_time(1);
    window.miraboPage.module._mirabo_run_ticks(200);
  });
  const hashes = await pictureHashes(page);
  tally.check("the canvas holds the module's buffer", hashes.canvas === hashes.buffer);
  // The floating controls hidden as the page hides them when idle.
  await page.evaluate(() => document.body.classList.add("idle"));
  const shot = PNG.sync.read(await page.locator("#stage").screenshot({ animations: "disabled" }));
  const shotHash = new Function(`return (${hashes.hash})`)()(shot.data);
  tally.check("the screen shows the canvas", shotHash === hashes.canvas, `${shot.width}x${shot.height}`);
  // Memory grown by a large allocation (a user's designs) detaches the old
  // view of it: the page must make its ImageData again.
  await page.evaluate(() => {
    const module = window.miraboPage.module;
    module._malloc(64 << 20);
    module._mirabo_run_ticks(100);
  });
  const grown = await pictureHashes(page);
  tally.check("after the memory grew the canvas holds the buffer", grown.canvas === grown.buffer && grown.buffer !== hashes.buffer);
  await page.context().close();
}

// Full screen as the document has it and the module has heard.
const isFullScreen = (page) => page.evaluate(() => document.fullscreenElement !== null && window.miraboPage.fullScreen);

// The buffer's bytes as a short hash, to tell pictures apart.
async function pictureHash(page) {
  return crypto.createHash("sha256").update((await moduleBuffer(page)).data).digest("hex");
}

// Full screen comes from the button; there, the saver's input rules end it.
// Outside it, input leaves the saver alone.
async function checkFullScreen(browser, address) {
  const page = await newPage(browser, 800, 500);
  await loadSaver(page, address, "seed=4&tick=1");
  await page.evaluate(() => {
    window.miraboPage.module._mirabo_hold_time(1);
    window.miraboPage.module._mirabo_run_ticks(100);
  });
  const before = await pictureHash(page);
  await page.keyboard.press("a");
  await page.mouse.move(10, 10);
  await page.mouse.move(300, 300);
  await page.mouse.click(300, 300);
  tally.check("outside full screen, keys, moves and clicks leave the saver drawing", (await pictureHash(page)) === before);

  const ends = [
    ["a key", () => page.keyboard.press("x")],
    ["a click", () => page.mouse.click(200, 200)],
    ["the wheel", () => page.mouse.wheel(0, 100)],
    ["a move of the mouse", async () => {
      await page.mouse.move(100, 100);
      await page.mouse.move(101, 101);
      if (!(await isFullScreen(page))) throw new Error("a move of a pixel ended full screen");
      await page.mouse.move(160, 160);
    }],
  ];
  for (const [what, end] of ends) {
    await page.click("#full-screen", { timeout: 5000 }).catch(() => {});
    await page.waitForFunction(() => window.miraboPage.fullScreen, null, { timeout: 5000 }).catch(() => {});
    if (!tally.check(`the Full screen button makes the page full screen (before ${what})`, await isFullScreen(page))) continue;
    let error = null;
    await end().catch((thrown) => { error = thrown.message; });
    await page.waitForFunction(() => !window.miraboPage.fullScreen, null, { timeout: 5000 }).catch(() => {});
    tally.check(`${what} in full screen ends full screen`, error === null && !(await isFullScreen(page)), error);
  }
  // The saver went on: it was made again, and draws.
  const drawing = await page.evaluate(() => {
    const module = window.miraboPage.module;
    module._mirabo_run_ticks(100);
    return module._mirabo_width() > 0;
  });
  tally.check("after full screen the saver runs again in the page", drawing && (await pictureHash(page)) !== before);
  await page.context().close();
}

// A new stage size restarts the saver at it, and the page shows it whole.
async function checkResize(browser, address) {
  const page = await newPage(browser, 800, 500);
  await loadSaver(page, address, "seed=2&tick=1");
  await page.setViewportSize({ width: 1900, height: 1200 });
  await page.waitForFunction(() => window.miraboPage.module._mirabo_width() === 1900, null, { timeout: 5000 }).catch(() => {});
  const size = await page.evaluate(() => [window.miraboPage.module._mirabo_width(), window.miraboPage.module._mirabo_height()]);
  tally.check("a new page size restarts the saver at it", size[0] === 1900 && size[1] === 1200, size.join("x"));
  await page.evaluate(() => {
    window.miraboPage.module._mirabo_hold_time(1);
    window.miraboPage.module._mirabo_run_ticks(100);
  });
  const hashes = await pictureHashes(page);
  tally.check("at the new size the canvas holds the buffer", hashes.canvas === hashes.buffer);
  await page.context().close();
}

async function main() {
  checkSize();
  const { server, address } = await serveSite(site);
  const browser = await launchBrowser();
  try {
    await checkStart(browser, address);
    await checkCanvas(browser, address);
    await checkAgainstNative(browser, address);
    await checkFullScreen(browser, address);
    await checkResize(browser, address);
  } finally {
    await browser.close();
    server.kill();
  }
  const errors = pages.flatMap((page) => page.errors);
  tally.check("the console shows no error", errors.length === 0, errors.join(" | "));
  const outside = pages.flatMap((page) => page.requests).filter((url) => !url.startsWith("http://127.0.0.1:"));
  tally.check("every request goes to 127.0.0.1", outside.length === 0, outside.join(" "));
  console.log(`${tally.passed} passed, ${tally.failed} failed`);
  process.exit(tally.failed === 0 ? 0 : 1);
}

main().catch((error) => {
  console.log(`FAIL the tests could not run: ${error.stack}`);
  console.log(`${tally.passed} passed, ${tally.failed + 1} failed`);
  process.exit(1);
});
