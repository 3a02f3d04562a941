"use strict";
// The browser page's own parts: designs chosen by file, folder and drop, each
// refused file named with its reason; thumbnails named by their designs; the
// stitch player opened from one, with its buttons, keys, slider and status;
// the settings panel and a link's settings; the controls fading without
// input; bad input (a random file, 50 MB, a file that is no design, a hundred
// files) with the page kept responsive and its memory given back. No request
// leaves 127.0.0.1 and the console shows no error.
//
// usage: node page_features_tests.js SITE_DIR WORK_DIR
const crypto = require("crypto");
const fs = require("fs");
const path = require("path");
const { serveSite, launchBrowser, Tally, openPage, loadSaver, freshFolder } = require("./harness");

const [site, work] = process.argv.slice(2);
const designs = path.join(site, "designs");
const tally = new Tally();
const pages = [];
let browser;
let address;

const kDesignNames = ["butterfly.vxf", "flower.vxf", "mirabokun.vxf", "rosette.vxf", "sailboat.vxf"];

async function newPage(query = "") {
  const page = await openPage(browser, 1280, 800);
  pages.push(page);
  await loadSaver(page, address, query);
  return page;
}

// A nul-terminated string the module returned, read in the page.
function moduleText(page, exportName, ...args) {
  return page.evaluate(([name, args]) => {
    const module = window.miraboPage.module;
    const pointer = module[name](...args);
    if (!pointer) return null;
    let end = pointer;
    while (module.HEAPU8[end] !== 0) end += 1;
    return new TextDecoder().decode(module.HEAPU8.subarray(pointer, end));
  }, [exportName, args]);
}

const call = (page, exportName, ...args) => page.evaluate(([name, args]) => window.miraboPage.module[name](...args), [exportName, args]);

// The stage's pixels, hashed in the page: carrying them out would take seconds.
function stageHash(page) {
  return page.evaluate(async () => {
    const module = window.miraboPage.module;
    const pointer = module._mirabo_pixels();
    const bytes = module.HEAPU8.slice(pointer, pointer + module._mirabo_width() * module._mirabo_height() * 4);
    return Array.from(new Uint8Array(await crypto.subtle.digest("SHA-256", bytes)), (b) => b.toString(16)).join("");
  });
}

async function choose(page, selector, files) {
  await page.setInputFiles(selector, files);
  await page.evaluate(() => window.miraboPage.designsTaken());
}

// The design the saver has started, once it has started one.
async function designPlaying(page) {
  await page.waitForFunction(() => {
    const module = window.miraboPage.module;
    return module.HEAPU8[module._mirabo_page_design_playing()] !== 0;
  }, null, { timeout: 20000 });
  return moduleText(page, "_mirabo_page_design_playing");
}

// A click as a hand gives it: the pointer moves first, which brings back
// controls that faded while the test read the page.
async function press(page, name) {
  await page.mouse.move(640, 400);
  await page.getByRole("button", { name, exact: true }).click();
}

const thumbnailNames = (page) => page.$$eval("#thumbnails button", (buttons) => buttons.map((b) => b.textContent));
const refusedLines = (page) => page.$$eval("#refused-list li", (items) => items.map((item) => item.textContent));
const playerStatus = (page) => page.$eval("#player-status", (status) => status.textContent);

// "stitch N of M" from the status line in the page.
async function stitchOf(page) {
  const [, position, count] = /^stitch (\d+) of (\d+)/.exec(await playerStatus(page)) || [];
  return { position: Number(position), count: Number(count) };
}

// Files made for this run: good designs copied, a broken one, a random one,
// one of 50 MB, one of text; never committed.
function makeFiles() {
  const folder = freshFolder(work, "page-files");
  const at = (name) => path.join(folder, name);
  for (const name of kDesignNames) fs.copyFileSync(path.join(designs, name), at(name));
  fs.writeFileSync(at("broken.vxf"), fs.readFileSync(path.join(designs, "rosette.vxf")).subarray(0, 300));
  fs.writeFileSync(at("random.bin"), crypto.randomBytes(6000));
  fs.writeFileSync(at("notes.txt"), "Not a design: a few words of text.\n");
  fs.closeSync(fs.openSync(at("huge.vxf"), "w"));
  fs.truncateSync(at("huge.vxf"), 50 * 1024 * 1024);

  const picked = freshFolder(work, "page-folder");
  fs.copyFileSync(path.join(designs, "sailboat.vxf"), path.join(picked, "sailboat.vxf"));
  fs.copyFileSync(path.join(designs, "flower.vxf"), path.join(picked, "Flower.VXF"));
  fs.writeFileSync(path.join(picked, "readme.txt"), "not a design\n");
  fs.mkdirSync(path.join(picked, "more"));
  fs.copyFileSync(path.join(designs, "butterfly.vxf"), path.join(picked, "more", "butterfly.vxf"));

  // A hundred at once: thirty designs and seventy files that are none.
  const hundred = freshFolder(work, "page-hundred");
  const many = [];
  for (let i = 0; i < 100; i++) {
    const file = path.join(hundred, `file-${String(i).padStart(3, "0")}.vxf`);
    if (i % 10 < 3) fs.copyFileSync(path.join(designs, kDesignNames[i % 5]), file);
    else fs.writeFileSync(file, crypto.randomBytes(50 + i * 7));
    many.push(file);
  }
  const large = [];
  for (let i = 0; i < 8; i++) {
    large.push(at(`large-${i}.vxf`));
    fs.writeFileSync(large[i], Buffer.alloc(1000000));
  }
  return { at, picked, many, large };
}

async function testDesignsByFileInput(files) {
  const page = await newPage();
  tally.check("the bundled designs play as thumbnails at first", JSON.stringify(await thumbnailNames(page)) === JSON.stringify(kDesignNames),
    JSON.stringify(await thumbnailNames(page)));
  await press(page, "Designs…");
  tally.check("Designs… opens its choices", await page.getByRole("button", { name: "Files…" }).isVisible());
  await choose(page, "#design-files", [files.at("flower.vxf"), files.at("broken.vxf"), files.at("sailboat.vxf")]);
  const refused = await refusedLines(page);
  tally.check("a broken design among good ones is named with the reader's reason",
    refused.length === 1 && refused[0] === "not a design file: broken.vxf (the file ends before the end of the stitch data)",
    JSON.stringify(refused));
  tally.check("the refusals are shown", await page.locator("#refused-designs").isVisible());
  const names = await thumbnailNames(page);
  tally.check("the good designs become the thumbnails", JSON.stringify(names) === '["flower.vxf","sailboat.vxf"]', JSON.stringify(names));
  const started = await designPlaying(page);
  tally.check("the saver restarts on the new list", ["flower.vxf", "sailboat.vxf"].includes(started), started);
  for (const name of ["flower.vxf", "sailboat.vxf"]) {
    tally.check(`a thumbnail's accessible name is its file name: ${name}`,
      (await page.getByRole("button", { name, exact: true }).count()) === 1);
  }
  // The picture is drawn: the thumbnail holds more than the background.
  const colours = await page.$eval("#thumbnails canvas", (canvas) => {
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const seen = new Set();
    for (let i = 0; i < data.length; i += 4) seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
    return seen.size;
  });
  tally.check("a thumbnail shows its design's threads on the background", colours >= 3, `${colours} colours`);
  await press(page, "Dismiss");
  tally.check("the refusals can be dismissed", !(await page.locator("#refused-designs").isVisible()));

  // A choice with nothing readable leaves the designs that play.
  await choose(page, "#design-files", [files.at("notes.txt")]);
  tally.check("a choice without a design leaves the list playing",
    JSON.stringify(await thumbnailNames(page)) === '["flower.vxf","sailboat.vxf"]', JSON.stringify(await thumbnailNames(page)));
}

async function testDesignsByFolderAndDrop(files) {
  const page = await newPage();
  await choose(page, "#design-folder", [files.picked]);
  const names = await thumbnailNames(page);
  tally.check("a folder gives its design files, subfolders too, by path", JSON.stringify(names) === '["Flower.VXF","butterfly.vxf","sailboat.vxf"]',
    JSON.stringify(names));
  tally.check("a folder's other files are not named", (await refusedLines(page)).length === 0, JSON.stringify(await refusedLines(page)));

  const bytes = Array.from(fs.readFileSync(files.at("rosette.vxf")));
  const transfer = await page.evaluateHandle((bytes) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([new Uint8Array(bytes)], "dropped.vxf"));
    transfer.items.add(new File(["no design"], "dropped.txt"));
    return transfer;
  }, bytes);
  const dragover = await page.evaluate(() => {
    const event = new DragEvent("dragover", { cancelable: true, bubbles: true });
    document.body.dispatchEvent(event);
    return event.defaultPrevented;
  });
  tally.check("dragging over the page is let in", dragover);
  await page.dispatchEvent("body", "drop", { dataTransfer: transfer });
  await page.evaluate(() => window.miraboPage.designsTaken());
  tally.check("a drop anywhere gives its designs", JSON.stringify(await thumbnailNames(page)) === '["dropped.vxf"]',
    JSON.stringify(await thumbnailNames(page)));
  const refused = await refusedLines(page);
  tally.check("a dropped file that is no design is named", refused.length === 1 &&
    refused[0] === "not a design file: dropped.txt (the file ends inside the header)", JSON.stringify(refused));
}

async function testBadInput(files) {
  const page = await newPage();
  await choose(page, "#design-files", [files.at("random.bin"), files.at("huge.vxf"), files.at("notes.txt"), files.at("mirabokun.vxf")]);
  const refused = await refusedLines(page);
  tally.check("a random file is named with a reason", /^not a design file: random\.bin \(.+\)$/.test(refused[0] || ""), refused[0]);
  tally.check("a 50 MB file is refused by its size", refused[1] ===
    "not a design file: huge.vxf (52,428,800 bytes, more than the 1,048,576 a design may take)", refused[1]);
  tally.check("a text file is named as no design", refused[2] === "not a design file: notes.txt (the file ends inside the header)", refused[2]);
  tally.check("the one design among them plays", JSON.stringify(await thumbnailNames(page)) === '["mirabokun.vxf"]');
  const memory = await page.evaluate(() => window.miraboPage.module.HEAPU8.length);
  tally.check("the 50 MB file was never read into the module", memory < 50 * 1024 * 1024, `${memory} bytes`);

  // A hundred at once, with a heartbeat to see that the page keeps answering.
  await page.evaluate(() => {
    window.heartbeat = { last: performance.now(), longest: 0 };
    window.heartbeat.timer = setInterval(() => {
      const now = performance.now();
      window.heartbeat.longest = Math.max(window.heartbeat.longest, now - window.heartbeat.last);
      window.heartbeat.last = now;
    }, 20);
  });
  await choose(page, "#design-files", files.many);
  const longest = await page.evaluate(() => {
    clearInterval(window.heartbeat.timer);
    return window.heartbeat.longest;
  });
  const lines = await refusedLines(page);
  const played = await thumbnailNames(page);
  // Once twenty play, the files after them are named as left out without being read.
  const last = Number(/\d+/.exec(played[played.length - 1])[0]);
  const named = (line) => Number(/file-(\d+)/.exec(line)[1]);
  const leftOut = lines.filter((line) => /^left out: file-\d+\.vxf \(20 designs play at most, the first chosen\)$/.test(line));
  const unread = lines.filter((line) => /^not a design file: file-\d+\.vxf \(.+\)$/.test(line));
  tally.check("a hundred files: the first twenty designs play", played.length === 20 && played[0] === "file-000.vxf", JSON.stringify(played));
  tally.check("a hundred files: each not played is named with its reason", lines.length === 80 &&
    leftOut.length === 99 - last && leftOut.every((line) => named(line) > last) && unread.every((line) => named(line) < last),
    `${leftOut.length} left out, ${unread.length} refused, ${lines.length} lines, the last played ${last}`);
  tally.check("the page answers while it reads them", longest < 2000, `longest gap ${Math.round(longest)} ms`);

  // A file gone by the time its turn comes (while a hundred are read before it) is named.
  fs.writeFileSync(files.at("gone.vxf"), fs.readFileSync(files.at("flower.vxf")));
  await page.setInputFiles("#design-files", files.many);
  await page.setInputFiles("#design-files", [files.at("gone.vxf")]);
  fs.unlinkSync(files.at("gone.vxf"));
  await page.evaluate(() => window.miraboPage.designsTaken());
  const gone = await refusedLines(page);
  tally.check("a file that can no longer be read is named", JSON.stringify(gone) === '["the design file cannot be opened: gone.vxf"]',
    JSON.stringify(gone));

  // The same choice again and again, of files near the largest size: the
  // module's memory stops growing, where a file kept would grow it by megabytes.
  const sizes = [];
  const choice = [...kDesignNames.map((name) => files.at(name)), ...files.large];
  for (let round = 0; round < 6; round++) {
    await choose(page, "#design-files", choice);
    sizes.push(await page.evaluate(() => window.miraboPage.module.HEAPU8.length));
  }
  tally.check("memory is given back over repeated loads", sizes[5] === sizes[1], sizes.join(" "));
}

async function testPlayer() {
  const page = await newPage();
  await call(page, "_mirabo_hold_time", 1);
  await press(page, "flower.vxf");
  tally.check("a thumbnail opens the player", await page.locator("#player").isVisible() && (await call(page, "_mirabo_player_is_open")) === 1);
  const first = await stitchOf(page);
  tally.check("the player's status is in the page", first.count > 1000 && /^stitch \d+ of \d+/.test(await playerStatus(page)),
    await playerStatus(page));
  tally.check("the status is told politely", (await page.getAttribute("#player-status", "aria-live")) === "polite");
  for (const name of ["Pause", "Previous stitch", "Next stitch", "Previous colour", "Next colour", "Start", "End", "Slower", "Faster", "Close"]) {
    tally.check(`the player has a button named ${name}`, (await page.getByRole("button", { name, exact: true }).count()) === 1);
  }
  const { count } = first;
  await page.keyboard.press("End");
  tally.check("End shows the whole design", (await stitchOf(page)).position === count, await playerStatus(page));
  tally.check("the slider follows the player", (await page.inputValue("#player-timeline")) === String(count) &&
    (await page.getAttribute("#player-timeline", "max")) === String(count));
  const whole = await stageHash(page);
  await press(page, "Previous stitch");
  tally.check("Previous stitch steps back one", (await stitchOf(page)).position === count - 1, await playerStatus(page));
  tally.check("stepping back changes the picture", (await stageHash(page)) !== whole);
  await press(page, "Start");
  tally.check("Start goes to the first stitch", (await stitchOf(page)).position === 0, await playerStatus(page));
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("ArrowRight");
  tally.check("Right steps forward", (await stitchOf(page)).position === 2, await playerStatus(page));
  await press(page, "Next colour");
  const block = (await stitchOf(page)).position;
  tally.check("Next colour goes to the next colour change", block > 2 && / colour 2 of /.test(await playerStatus(page)), await playerStatus(page));
  await page.keyboard.press("PageDown");
  tally.check("Page Down goes on to the next", (await stitchOf(page)).position > block, await playerStatus(page));
  await page.keyboard.press("PageUp");
  tally.check("Page Up goes back", (await stitchOf(page)).position === block, await playerStatus(page));
  await page.keyboard.press("Home");
  tally.check("Home goes to the start", (await stitchOf(page)).position === 0, await playerStatus(page));

  await page.locator("#player-timeline").fill("1234");
  tally.check("the slider seeks", (await stitchOf(page)).position === 1234, await playerStatus(page));
  // The whole design sought with the slider is the picture End gave.
  await page.locator("#player-timeline").fill(String(count));
  tally.check("the slider's end shows the picture End showed", (await stageHash(page)) === whole);

  const speed = await call(page, "_mirabo_player_speed");
  await press(page, "Faster");
  tally.check("Faster doubles the speed", (await call(page, "_mirabo_player_speed")) === speed * 2);
  await page.keyboard.press("-");
  tally.check("- halves it again", (await call(page, "_mirabo_player_speed")) === speed);

  const paused = await call(page, "_mirabo_player_paused");
  const toggle = paused ? "Play" : "Pause";
  await press(page, toggle);
  tally.check(`${toggle} toggles the play`, (await call(page, "_mirabo_player_paused")) === (paused ? 0 : 1) &&
    (await page.getByRole("button", { name: paused ? "Pause" : "Play", exact: true }).count()) === 1);
  // Paused at the start, Space plays, and the status moves on with the ticks.
  if ((await call(page, "_mirabo_player_paused")) === 0) await page.keyboard.press(" ");
  await page.keyboard.press("Home");
  await page.keyboard.press(" ");
  await call(page, "_mirabo_run_ticks", 20);
  await page.evaluate(() => window.miraboPage.player.update());
  tally.check("Space plays, and the status follows", (await call(page, "_mirabo_player_paused")) === 0 &&
    (await stitchOf(page)).position > 0, await playerStatus(page));

  const before = await call(page, "_mirabo_player_position");
  await page.focus("#setting-seed");
  await page.keyboard.press("ArrowLeft");
  tally.check("keys typed into the page's fields stay theirs", (await call(page, "_mirabo_player_position")) === before);
  await page.locator("#setting-seed").blur();

  await page.keyboard.press("n");
  tally.check("n goes on to the next design", (await stitchOf(page)).count !== count, await playerStatus(page));
  await press(page, "Close");
  tally.check("Close closes the player", !(await page.locator("#player").isVisible()) && (await call(page, "_mirabo_player_is_open")) === 0);
  await call(page, "_mirabo_hold_time", 0);
  tally.check("the saver comes back", kDesignNames.includes(await designPlaying(page)));
  await press(page, "rosette.vxf");
  await page.keyboard.press("q");
  tally.check("q closes the player too", (await call(page, "_mirabo_player_is_open")) === 0 && !(await page.locator("#player").isVisible()));
}

// The saver's picture after `ticks` ticks of the address's show, started again with time held.
async function showAfter(query, ticks) {
  const page = await newPage(query);
  await page.evaluate((ticks) => {
    const module = window.miraboPage.module;
    module._mirabo_hold_time(1);
    const parameters = new URLSearchParams(location.search);
    const seed = Number(parameters.get("seed"));
    parameters.delete("seed");
    window.miraboPage.start(Object.fromEntries(parameters), seed);
    module._mirabo_run_ticks(ticks);
  }, ticks);
  return { page, hash: await stageHash(page) };
}

async function testSettings() {
  const link = "thickness=1&tick=1&stitches=5&hold=500&size=60&rotation=small&seed=5";
  const one = await showAfter(link, 400);
  const two = await showAfter(link, 400);
  const other = await showAfter(link.replace("seed=5", "seed=6"), 400);
  tally.check("a link with a seed and settings replays the same picture", one.hash === two.hash);
  tally.check("another seed shows another picture", one.hash !== other.hash);
  const shown = await one.page.evaluate(() => ["thickness", "tick", "stitches", "hold", "size", "rotation", "seed"]
    .map((name) => document.getElementById(`setting-${name}`).value).join(" "));
  tally.check("the panel shows the link's settings", shown === "1 1 5 500 60 small 5", shown);
  for (const label of ["thickness: line thickness in pixels", "size: size of a design, in percent"]) {
    tally.check(`a setting is labelled: ${label}`, (await one.page.getByLabel(label, { exact: true }).count()) === 1);
  }

  const page = one.page;
  await page.selectOption("#setting-rotation", "none");
  const changed = new URL(page.url()).searchParams;
  tally.check("changing the panel updates the address", changed.get("rotation") === "none" && changed.get("seed") === "5" &&
    changed.get("thickness") === "1", page.url());
  tally.check("changing the panel starts the saver again", (await call(page, "_mirabo_first_stitch_ms")) === 0);

  const refused = await newPage("hold=9&rotation=sideways&seed=x&size=100");
  const lines = await refused.$$eval("#settings-refused li", (items) => items.map((item) => item.textContent));
  tally.check("invalid values in the address are refused with the table's reason", JSON.stringify(lines) === JSON.stringify([
    "rotation=sideways is refused: rotation takes none|small|half|full; the default, small, is used",
    "hold=9 is refused: hold takes 50..500; the default, 100, is used",
    "seed=x is refused: seed takes 0..4294967295; a seed of the time is used",
  ]), JSON.stringify(lines));
  tally.check("the refusals are shown", await refused.locator("#settings-refused").isVisible());
  const address = new URL(refused.url()).searchParams;
  tally.check("the defaults are used for them, the valid value kept", address.get("hold") === "100" && address.get("rotation") === "small" &&
    address.get("size") === "100" && /^\d+$/.test(address.get("seed")), refused.url());
  await refused.fill("#setting-hold", "5000");
  await refused.locator("#setting-hold").dispatchEvent("change");
  const panelLines = await refused.$$eval("#settings-refused li", (items) => items.map((item) => item.textContent));
  tally.check("a value out of range in the panel is refused too", panelLines[0] === "hold=5000 is refused: hold takes 50..500; the default, 100, is used" &&
    (await refused.inputValue("#setting-hold")) === "100", JSON.stringify(panelLines));
}

async function testFading() {
  const page = await newPage();
  await page.mouse.move(50, 50);
  tally.check("the controls show after input", !(await page.evaluate(() => document.body.classList.contains("idle"))));
  const faded = await page.waitForFunction(() => ["#settings", "#thumbnails", ".designs-bar", "#toolbar"]
    .every((selector) => getComputedStyle(document.querySelector(selector)).opacity === "0"), null, { timeout: 20000 })
    .then(() => true, () => false);
  tally.check("without input the floating controls fade", faded);
  await page.mouse.move(300, 300);
  tally.check("any input shows them again", !(await page.evaluate(() => document.body.classList.contains("idle"))));
}

async function main() {
  const served = await serveSite(site);
  address = served.address;
  browser = await launchBrowser();
  try {
    const files = makeFiles();
    await testDesignsByFileInput(files);
    await testDesignsByFolderAndDrop(files);
    await testBadInput(files);
    await testPlayer();
    await testSettings();
    await testFading();
    const errors = pages.flatMap((page) => page.errors);
    tally.check("no console errors", errors.length === 0, JSON.stringify(errors));
    const outside = pages.flatMap((page) => page.requests).filter((url) => !/^http:\/\/127\.0\.0\.1:\d+\//.test(url) && !url.startsWith("data:"));
    tally.check("no request outside 127.0.0.1", outside.length === 0, JSON.stringify(outside));
  } finally {
    await browser.close();
    served.server.kill();
  }
}

main()
  .catch((error) => {
    tally.check("the tests ran to the end", false, error.stack);
  })
  .finally(() => {
    console.log(`${tally.passed} passed, ${tally.failed} failed`);
    process.exitCode = tally.failed === 0 ? 0 : 1;
  });
