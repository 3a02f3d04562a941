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
// Window ids are decimal or 0x-hexadecimal. Any other command line is passed
// on unchanged, and so is a malformed id (the program then ends quietly).
std::vector<std::string> MapXScreensaverArguments(const std::vector<std::string>& arguments,
                                                  const char* xscreensaverWindow, uint64_t rootWindow);

// A window id in decimal or with a 0x prefix in hexadecimal.
std::optional<uint64_t> ParseWindowId(const std::string& text);

}  // namespace mirabo
