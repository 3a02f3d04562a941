"use strict";
// What the browser tests share: the site served on 127.0.0.1, Debian's
// Chromium driven by playwright-core, a page that records its console errors
// and every request, and the checks' tally.
const { spawn, execFileSync } = require("child_process");
const fs = require("fs");
const path = require("path");
const { chromium } = require("playwright-core");

// Serves `site` on a free port of 127.0.0.1; resolves to the server's
// process and its address, once it has said which port it took.
function serveSite(site) {
  const server = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", site], {
    stdio: ["ignore", "pipe", "ignore"],
  });
  return new Promise((resolve, reject) => {
    let said = "";
    server.stdout.on("data", (chunk) => {
      said += chunk;
      const port = /port (\d+)/.exec(said);
      if (port) resolve({ server, address: `http://127.0.0.1:${port[1]}/` });
    });
    server.on("exit", (code) => reject(new Error(`the server ended (${code}) before it served: ${said}`)));
  });
}

// The Chromium found on PATH: playwright-core never downloads one.
function chromiumOnPath() {
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {
      // not this name
    }
  }
  throw new Error("no chromium on PATH (scripts/install-deps.sh installs it)");
}

function launchBrowser() {
  return chromium.launch({
    executablePath: chromiumOnPath(),
    args: ["--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync",
      "--no-first-run", "--disable-quic"],
  });
}

// The checks' tally: each names what it expects and says what it saw on failure.
class Tally {
  constructor() {
    this.passed = 0;
    this.failed = 0;
  }
  check(name, ok, seen) {
    if (ok) {
      this.passed += 1;
      console.log(`PASS ${name}`);
    } else {
      this.failed += 1;
      console.log(`FAIL ${name}${seen === undefined ? "" : `: ${seen}`}`);
    }
    return ok;
  }
}

// A page at the given size (CSS pixels, device scale 1 unless told) that
// notes the console's errors, the page's uncaught errors and every request.
async function openPage(browser, width, height, scale = 1) {
  const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: scale });
  const page = await context.newPage();
  page.errors = [];
  page.requests = [];
  page.on("console", (message) => {
    if (message.type() === "error") page.errors.push(message.text());
  });
  page.on("pageerror", (error) => page.errors.push(error.message));
  page.on("request", (request) => page.requests.push(request.url()));
  return page;
}

// Loads the saver page with the address's query and waits for it to run.
async function loadSaver(page, address, query = "") {
  await page.goto(address + (query ? `?${query}` : ""));
  await page.waitForFunction(() => window.miraboPage && window.miraboPage.ready, null, { timeout: 20000 });
}

// The module's buffer as a Buffer of RGBA bytes, with its size.
async function moduleBuffer(page) {
  const { width, height, base64 } = await page.evaluate(() => {
    const module = window.miraboPage.module;
    const width = module._mirabo_width(), height = module._mirabo_height();
    const bytes = module.HEAPU8.subarray(module._mirabo_pixels(), module._mirabo_pixels() + width * height * 4);
    let text = "";
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return { width, height, base64: btoa(text) };
  });
  return { width, height, data: Buffer.from(base64, "base64") };
}

// An empty folder `name` in `parent`, made anew.
function freshFolder(parent, name) {
  const folder = path.join(parent, name);
  fs.rmSync(folder, { recursive: true, force: true });
  fs.mkdirSync(folder, { recursive: true });
  return folder;
}

module.exports = { serveSite, launchBrowser, Tally, openPage, loadSaver, moduleBuffer, freshFolder };
