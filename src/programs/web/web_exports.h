#pragma once

#include <cstddef>
#include <cstdint>

// What the page calls in the module (Module._NAME), one line each. Places and
// sizes are in the stage's device pixels; strings are UTF-8, nul-terminated.
extern "C" {
// A bundled design, in the order of the saver's default list; the bytes are copied.
void mirabo_add_design(const char* name, const uint8_t* bytes, size_t size);
// (Re)starts the saver full screen at width x height, text at logPixels dpi, with the options (one a line, "--tick=5") and seed; 0 when one was refused (the defaults run).
int mirabo_start(int width, int height, int logPixels, const char* options, uint32_t seed);
// The stage has a new size: the saver ends, as on a monitor change, and starts again at it.
void mirabo_resize(int width, int height);
// Whether the stage is full screen now; only then does input reach the saver.
void mirabo_set_full_screen(int fullScreen);
// A key pressed (alt held or not), with the one character it types, 0 for none (Escape types 27).
void mirabo_key(int altHeld, uint32_t character);
// The pointer moved over the stage.
void mirabo_pointer_move(int x, int y);
// A button (0 left, 1 middle, 2 right) pressed (1) or released (0) at a place.
void mirabo_button(int button, int pressed, int x, int y);
// The wheel turned.
void mirabo_wheel(void);
// The pixels the stage shows (RGBA bytes, row by row), and their size.
const uint32_t* mirabo_pixels(void);
int mirabo_width(void);
int mirabo_height(void);
// When the first stitch was drawn since the start, in performance.now() milliseconds; 0 before it.
double mirabo_first_stitch_ms(void);
// Time held still (1) or running (0); held, only mirabo_run_ticks moves it (tests).
void mirabo_hold_time(int held);
// Runs this many ticks, one deadline after another, while time is held.
void mirabo_run_ticks(int ticks);
}
