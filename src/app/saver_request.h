#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/saver_options.h"
#include "saver/viewer_wnd.h"

namespace mirabo {

// What a start of the saver is asked to do. A new way to start the saver is a
// mode here, read where the command lines are read (saver_switches.h,
// linux_command_line.h) and started by CSaverApp::InitInstance.
enum class SaverMode {
  kNone,        // an unknown switch: the program ends at once
  kAbout,       // /c, or no argument
  kSettings,    // /o
  kPreview,     // into a given window: /p ID, or the X screensaver daemon's -root and -window-id ID
  kFullScreen,  // /s
  kViewer,      // --window: the designs in a window of their own
  kPlayer,      // --play FILE...: the files stitched out one at a time, stepped and sought
  // A saver on each monitor's background, input ignored, ended by a
  // termination signal: -root where no X window is to be filled (Wayland).
  kBackground,
  kHelp,        // --help, -h
  kVersion,     // --version
};

// Where a preview's window came from.
enum class WindowSource {
  kNone,
  kPreviewSwitch,   // /p ID
  kWindowIdOption,  // -window-id ID, --window-id ID
  kDaemonVariable,  // XSCREENSAVER_WINDOW, with -root or without arguments
  kRootWindow,      // -root without XSCREENSAVER_WINDOW: the program fills in the root's id
};

struct SaverRequest {
  SaverMode mode = SaverMode::kNone;
  // A preview's window; 0 for none or an id that could not be read.
  uint64_t window = 0;
  WindowSource windowSource = WindowSource::kNone;
  std::string windowAsGiven;  // the id as written, for messages
  // --window's and --play's window size (0 by 0 when it is to follow the
  // screen, which the display's start-up fills in); --window's files are this
  // run's designs, among the options' designs.
  int viewerWidth = kViewerWidth;
  int viewerHeight = kViewerHeight;
  // --play's files, in the order given; its window size is the viewer's.
  std::vector<std::string> playFiles;
  SaverOptions options;
};

}  // namespace mirabo
