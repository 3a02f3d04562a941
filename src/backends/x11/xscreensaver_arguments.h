#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mirabo {

// The command line as CSaverApp reads it, with the conventions of the X
// screensaver daemon turned into a preview switch: "-window-id ID" draws into
// that window, "-root" into the daemon's window when XSCREENSAVER_WINDOW names
// one and else into the root window, and a start without arguments under the
// daemon (the variable set) into its window. The saver then runs as a child
// filling the window; one as wide as the screen gets the full-screen picture.
// The daemon's options are taken with one dash or two ("--root", as the
// daemon passes "-root" on). Window ids are decimal or 0x-hexadecimal. Any
// other command line is passed on unchanged, and so is an id, given or in the
// variable, that names no window (the program then says so and ends).
std::vector<std::string> MapXScreensaverArguments(const std::vector<std::string>& arguments,
                                                  const char* xscreensaverWindow, uint64_t rootWindow);

// A window id in decimal or with a 0x prefix in hexadecimal; none for an id
// that no X window can have.
std::optional<uint64_t> ParseWindowId(const std::string& text);

// True when an X window could have this id: X resource ids keep their top
// three bits clear, and Xlib would cut a larger one to 32 bits and name some
// other window (the root, for 2^32 + its id). 0 (no window) counts as fitting.
inline bool IsXWindowId(uint64_t id) { return id <= 0x1FFFFFFFu; }

}  // namespace mirabo
