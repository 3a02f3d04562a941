import { withText } from "./module_text.js";

// The saver page: the module draws into its own memory and tells the page
// what changed; the page shows it on the stage, hands the module the bundled
// designs, the settings of the address (?thickness=1&tick=1&...&seed=5), the
// stage's size and, in full screen, the input.
(() => {
  const stage = document.getElementById("stage");
  const context = stage.getContext("2d");
  const fullScreenButton = document.getElementById("full-screen");
  const messages = document.getElementById("messages");
  // Seconds without input after which the floating controls hide.
  const idleSeconds = 3;

  // What the page offers to tests and to the page's other parts.
  const miraboPage = {
    module: null,
    ready: false,
    // Whether the module knows the stage is full screen.
    fullScreen: false,
    messages: [],
    // (Re)starts the saver with settings (a name-to-value map, as in the
    // address) and a seed.
    start(settings, seed) {
      const options = Object.entries(settings).map(([name, value]) => `--${name}=${value}`).join("\n");
      const [width, height] = stageSize();
      return withText(miraboPage.module, options, (pointer) =>
        miraboPage.module._mirabo_start(width, height, Math.round(96 * (window.devicePixelRatio || 1)), pointer, seed >>> 0));
    },
    // (Re)starts the saver with the address's settings and seed.
    startFromAddress() {
      const {settings, seed} = settingsOfAddress();
      return miraboPage.start(settings, seed);
    },
    stageSize,
  };
  window.miraboPage = miraboPage;

  // The stage in device pixels.
  function stageSize() {
    const box = stage.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    return [Math.max(1, Math.round(box.width * ratio)), Math.max(1, Math.round(box.height * ratio))];
  }

  // The ImageData over the module's pixels; growing the module's memory
  // detaches the old buffer, so it is made again whenever that changed.
  let image = null;
  function present(heap, pointer, width, height, x, y, w, h) {
    if (!image || image.data.buffer !== heap.buffer || image.data.byteOffset !== pointer ||
        image.width !== width || image.height !== height) {
      image = new ImageData(new Uint8ClampedArray(heap.buffer, pointer, width * height * 4), width, height);
    }
    if (stage.width !== width || stage.height !== height) {
      stage.width = width;
      stage.height = height;
      x = 0;
      y = 0;
      w = width;
      h = height;
    }
    context.putImageData(image, 0, 0, x, y, w, h);
  }

  function setFullScreen(wanted) {
    if (wanted && !document.fullscreenElement) {
      document.documentElement.requestFullscreen().catch((error) => showMessage(`Full screen refused: ${error.message}`));
    } else if (!wanted && document.fullscreenElement) {
      document.exitFullscreen();
    }
  }

  function showMessage(text) {
    miraboPage.messages.push(text);
    const line = document.createElement("div");
    line.textContent = text;
    messages.append(line);
    setTimeout(() => line.remove(), 10000);
  }

  // The page's side of the module (src/backends/web/page_calls.h).
  const page = {
    present,
    setFullScreen,
    hideCursor(hidden) {
      stage.style.cursor = hidden ? "none" : "";
    },
    setTitle(title) {
      document.title = title;
    },
    showMessage,
  };

  function addDesign(name, bytes) {
    const module = miraboPage.module;
    const pointer = module._malloc(Math.max(1, bytes.length));
    module.HEAPU8.set(bytes, pointer);
    withText(module, name, (namePointer) => module._mirabo_add_design(namePointer, pointer, bytes.length));
    module._free(pointer);
  }

  // The address's settings; the seed apart, from the time when not given.
  function settingsOfAddress() {
    const settings = {};
    let seed = Math.floor(Date.now() / 1000);
    for (const [name, value] of new URLSearchParams(location.search)) {
      if (name === "seed") {
        const given = Number(value);
        if (value.trim() !== "" && Number.isInteger(given)) seed = given;
      } else {
        settings[name] = value;
      }
    }
    return {settings, seed};
  }

  async function fetchDesigns() {
    const names = await (await fetch("designs/list.json")).json();
    return Promise.all(names.map(async (name) => {
      const response = await fetch(`designs/${encodeURIComponent(name)}`);
      return [name, new Uint8Array(await response.arrayBuffer())];
    }));
  }

  // The floating controls show on input and hide again after a while.
  let idleTimer = 0;
  function wake() {
    document.body.classList.remove("idle");
    clearTimeout(idleTimer);
    idleTimer = setTimeout(() => document.body.classList.add("idle"), idleSeconds * 1000);
  }

  // Input reaches the saver only in full screen (the module decides);
  // places in the stage's device pixels.
  function stagePlace(event) {
    const box = stage.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    return [Math.floor((event.clientX - box.left) * ratio), Math.floor((event.clientY - box.top) * ratio)];
  }

  // The character a key types, as Windows reports it; 0 for none.
  function characterOf(event) {
    const typed = {Escape: 27, Enter: 13, Backspace: 8, Tab: 9};
    if (event.key in typed) return typed[event.key];
    const codePoint = event.key.codePointAt(0);
    return event.key.length === String.fromCodePoint(codePoint).length ? codePoint : 0;
  }

  function listen(module) {
    document.addEventListener("keydown", (event) => {
      wake();
      module._mirabo_key(event.altKey ? 1 : 0, event.ctrlKey || event.metaKey ? 0 : characterOf(event));
    });
    stage.addEventListener("pointermove", (event) => {
      wake();
      module._mirabo_pointer_move(...stagePlace(event));
    });
    stage.addEventListener("pointerdown", (event) => {
      wake();
      module._mirabo_button(event.button, 1, ...stagePlace(event));
    });
    stage.addEventListener("pointerup", (event) => module._mirabo_button(event.button, 0, ...stagePlace(event)));
    stage.addEventListener("wheel", () => module._mirabo_wheel(), {passive: true});
    // The right button ends full screen, with no menu after it.
    stage.addEventListener("contextmenu", (event) => {
      if (miraboPage.fullScreen) event.preventDefault();
    });
    document.addEventListener("pointermove", wake);
    document.addEventListener("pointerdown", wake);
    window.addEventListener("resize", () => module._mirabo_resize(...stageSize()));
    document.addEventListener("fullscreenchange", () => {
      miraboPage.fullScreen = document.fullscreenElement !== null;
      module._mirabo_set_full_screen(miraboPage.fullScreen ? 1 : 0);
      // The saver hid the pointer for full screen only.
      if (!miraboPage.fullScreen) page.hideCursor(false);
      module._mirabo_resize(...stageSize());
    });
    fullScreenButton.addEventListener("click", () => setFullScreen(true));
  }

  async function run() {
    wake();
    // The module compiles while the designs arrive.
    const [module, designs] = await Promise.all([createMirabo({page}), fetchDesigns()]);
    miraboPage.module = module;
    for (const [name, bytes] of designs) addDesign(name, bytes);
    listen(module);
    // The designs, thumbnails, player and settings (page_features.js); the
    // settings panel leaves the address holding only values it accepts.
    const features = await import("./page_features.js");
    features.installPageFeatures(miraboPage);
    miraboPage.startFromAddress();
    miraboPage.ready = true;
  }

  run().catch((error) => {
    showMessage(`The saver could not start: ${error.message}`);
    throw error;
  });
})();
