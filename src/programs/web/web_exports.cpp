// The module's entry: the page calls these (web_exports.h) from page.js.
#include "web_exports.h"

#include <emscripten/emscripten.h>

#include <string>
#include <vector>

#include "stage_saver.h"

// Passes the page's calls to one StageSaver, made on the first call of Stage() and kept from then
// on. The C functions turn plain numbers and pointers into the stage's types. Input goes through
// the stage, which decides whether a window gets it, while pixels, their size and held time go
// straight to its window system.
StageSaver& Stage() {
  static StageSaver stage;
  return stage;
}

extern "C" {

// EMSCRIPTEN_KEEPALIVE keeps the linker from dropping functions that only JavaScript calls.
EMSCRIPTEN_KEEPALIVE void mirabo_add_design(const char* name, const uint8_t* bytes, size_t size) {
  // The vector copies the bytes, so the page may free its buffer after the call.
  Stage().AddDesign(name, std::vector<uint8_t>(bytes, bytes + size));
}

EMSCRIPTEN_KEEPALIVE int mirabo_start(int width, int height, int logPixels, const char* options, uint32_t seed) {
  return Stage().Start({width, height}, logPixels, options, seed) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void mirabo_resize(int width, int height) { Stage().Resize({width, height}); }

EMSCRIPTEN_KEEPALIVE void mirabo_set_full_screen(int fullScreen) { Stage().SetFullScreen(fullScreen != 0); }

EMSCRIPTEN_KEEPALIVE void mirabo_key(int altHeld, uint32_t character) { Stage().KeyDown(altHeld != 0, character); }

EMSCRIPTEN_KEEPALIVE void mirabo_pointer_move(int x, int y) { Stage().PointerMoved(x, y); }

EMSCRIPTEN_KEEPALIVE void mirabo_button(int button, int pressed, int x, int y) {
  if (pressed != 0) {
    Stage().ButtonPressed(button, x, y);
  } else {
    Stage().ButtonReleased(button, x, y);
  }
}

EMSCRIPTEN_KEEPALIVE void mirabo_wheel(void) { Stage().WheelTurned(); }

EMSCRIPTEN_KEEPALIVE const uint32_t* mirabo_pixels(void) { return Stage().windows().ShownPixels(); }

EMSCRIPTEN_KEEPALIVE int mirabo_width(void) { return Stage().windows().ShownSize().width; }

EMSCRIPTEN_KEEPALIVE int mirabo_height(void) { return Stage().windows().ShownSize().height; }

EMSCRIPTEN_KEEPALIVE double mirabo_first_stitch_ms(void) { return Stage().FirstStitchTime(); }

EMSCRIPTEN_KEEPALIVE void mirabo_hold_time(int held) { Stage().windows().HoldTime(held != 0); }

EMSCRIPTEN_KEEPALIVE void mirabo_run_ticks(int ticks) { Stage().windows().RunTicks(ticks); }

}  // extern "C"
