#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/saver_request.h"

namespace mirabo {

// The command line of the Linux saver, read once (the arguments after the
// program path):
// - --help or -h, --version, as the first argument;
// - the options of saver_options.h (the settings and designs for this run),
//   anywhere;
// - --window [--geometry WxH] [FILE...] first: the viewer;
// - --play [--geometry WxH] FILE... first: the player;
// - else the control panel's switches (saver_switches.h), /p's id in decimal
//   only, and the X screensaver daemon's conventions, which come before them:
//   -window-id ID (decimal or 0x...) anywhere draws into that window; else
//   -root anywhere, or a start without arguments with XSCREENSAVER_WINDOW set,
//   draws into the window the variable names (decimal or 0x...), and -root
//   without it into the root window. The daemon's options take one dash or
//   two ("--root", as the daemon passes "-root" on).
struct CommandLineReading {
  SaverRequest request;
  // Empty when the command line was read; else one line naming what is
  // wrong, and the exit status for it.
  std::string refusal;
  int status = 0;
};

// `daemonWindow`: XSCREENSAVER_WINDOW (null or empty when unset).
// `largestWindowId`: the largest id a window of the display can have; a
// larger one is refused as no window id rather than cut to some other window.
CommandLineReading ReadLinuxCommandLine(const std::vector<std::string>& arguments, const char* daemonWindow,
                                        uint64_t largestWindowId);

// The line for a preview whose window does not exist, naming the id as given.
std::string NoSuchWindowLine(const SaverRequest& request);

}  // namespace mirabo
