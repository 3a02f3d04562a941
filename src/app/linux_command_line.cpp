#include "app/linux_command_line.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/saver_switches.h"
#include "app/viewer_arguments.h"
#include "app/window_id.h"

namespace mirabo {
namespace {

// A command line that cannot be read ends as a usage error does; a window to
// fill that cannot be read ends as a start that failed.
constexpr int kUnreadableStatus = 2;
constexpr int kNoWindowStatus = 1;

bool IsRootOption(const std::string& argument) { return argument == "-root" || argument == "--root"; }
bool IsWindowIdOption(const std::string& argument) { return argument == "-window-id" || argument == "--window-id"; }

CommandLineReading Refused(std::string line, int status) {
  CommandLineReading reading;
  reading.refusal = std::move(line);
  reading.status = status;
  return reading;
}

// The first argument that is no option of ours. The mode comes first; after
// it, options and the ids that /p and -window-id take.
std::optional<std::string> UnknownOption(const std::vector<std::string>& rest) {
  for (size_t i = 0; i < rest.size(); ++i) {
    const std::string& argument = rest[i];
    const bool isOption = i == 0 || argument.empty() || argument[0] == '-' || argument[0] == '/';
    if (isOption && !IsRootOption(argument) && !IsWindowIdOption(argument) &&
        SwitchMode(argument) == SaverMode::kNone) {
      return argument;
    }
  }
  return std::nullopt;
}

// The id as a message names it.
std::string WindowAsNamed(WindowSource source, const std::string& id) {
  return source == WindowSource::kDaemonVariable ? id + " (XSCREENSAVER_WINDOW)" : id;
}

// Reads a preview into the window `id` names, given with `option` (as
// typed); the source says which forms it may take. Returns what is wrong with
// the id, or nothing.
std::string IntoWindow(SaverRequest& request, WindowSource source, const std::string& option, const std::string& id,
                       uint64_t largestWindowId) {
  const bool decimalOnly = source == WindowSource::kPreviewSwitch;
  const std::optional<uint64_t> window =
      ParseWindowId(id, decimalOnly ? WindowIdForm::kDecimal : WindowIdForm::kDecimalOrHexadecimal, largestWindowId);
  if (!window) {
    std::string takes;
    if (source == WindowSource::kPreviewSwitch) takes = " (" + option + " takes the decimal id of an X window)";
    if (source == WindowSource::kWindowIdOption) {
      takes = " (" + option + " takes the id of an X window, decimal or 0x...)";
    }
    return WindowAsNamed(source, id) + " is not a window id" + takes;
  }
  request.mode = SaverMode::kPreview;
  request.window = *window;
  request.windowSource = source;
  request.windowAsGiven = id;
  return "";
}

// Reads the mode and its window from what the options left. Returns what is
// wrong with the window, or nothing.
std::string ReadMode(SaverRequest& request, const char* daemonWindow, uint64_t largestWindowId) {
  const std::vector<std::string>& rest = request.options.rest;
  const auto windowId = std::find_if(rest.begin(), rest.end(), IsWindowIdOption);
  if (windowId != rest.end()) {
    if (windowId + 1 == rest.end()) return *windowId + " needs a window id";
    return IntoWindow(request, WindowSource::kWindowIdOption, *windowId, windowId[1], largestWindowId);
  }
  const std::string variable = daemonWindow != nullptr ? daemonWindow : "";
  const bool root = std::any_of(rest.begin(), rest.end(), IsRootOption);
  if ((root || rest.empty()) && !variable.empty()) {
    return IntoWindow(request, WindowSource::kDaemonVariable, "XSCREENSAVER_WINDOW", variable, largestWindowId);
  }
  if (root) {
    request.mode = SaverMode::kPreview;
    request.windowSource = WindowSource::kRootWindow;
    return "";
  }
  request.mode = rest.empty() ? SaverMode::kAbout : SwitchMode(rest[0]);
  if (request.mode != SaverMode::kPreview) return "";
  if (rest.size() < 2) return rest[0] + " needs a window id";
  return IntoWindow(request, WindowSource::kPreviewSwitch, rest[0], rest[1], largestWindowId);
}

}  // namespace

CommandLineReading ReadLinuxCommandLine(const std::vector<std::string>& arguments, const char* daemonWindow,
                                        uint64_t largestWindowId) {
  CommandLineReading reading;
  SaverRequest& request = reading.request;
  // Answered before anything else is read.
  if (!arguments.empty() && (arguments[0] == "--help" || arguments[0] == "-h")) {
    request.mode = SaverMode::kHelp;
    return reading;
  }
  if (!arguments.empty() && arguments[0] == "--version") {
    request.mode = SaverMode::kVersion;
    return reading;
  }
  std::string error;
  if (!ParseSaverOptions(arguments, request.options, error)) return Refused(error, kUnreadableStatus);
  const std::vector<std::string>& rest = request.options.rest;
  if (!rest.empty() && IsPlayerSwitch(rest[0])) {
    ViewerArguments player;
    if (!ParseViewerArguments({rest.begin() + 1, rest.end()}, player, error)) return Refused(error, kUnreadableStatus);
    // The player shows the files named, in their order; a folder's random twenty is the saver's.
    // Without a file (a menu's launcher gives none) it plays the saver's design list.
    if (!player.files.empty() && !request.options.designs.empty()) {
      return Refused("--designs is the saver's; " + rest[0] + " takes its designs as FILE...", kUnreadableStatus);
    }
    request.mode = SaverMode::kPlayer;
    request.viewerWidth = player.width;
    request.viewerHeight = player.height;
    request.playFiles = std::move(player.files);
    return reading;
  }
  if (!rest.empty() && IsViewerSwitch(rest[0])) {
    ViewerArguments viewer;
    if (!ParseViewerArguments({rest.begin() + 1, rest.end()}, viewer, error)) return Refused(error, kUnreadableStatus);
    request.mode = SaverMode::kViewer;
    request.viewerWidth = viewer.width;
    request.viewerHeight = viewer.height;
    request.options.designs.insert(request.options.designs.end(), viewer.files.begin(), viewer.files.end());
    return reading;
  }
  if (const std::optional<std::string> unknown = UnknownOption(rest)) {
    return Refused("unknown option " + *unknown + " (mirabokun --help lists them)", kUnreadableStatus);
  }
  const std::string windowProblem = ReadMode(request, daemonWindow, largestWindowId);
  if (!windowProblem.empty()) return Refused(windowProblem, kNoWindowStatus);
  return reading;
}

std::string NoSuchWindowLine(const SaverRequest& request) {
  const std::string id = request.windowSource == WindowSource::kRootWindow ? std::to_string(request.window)
                                                                           : request.windowAsGiven;
  return "no window has the id " + WindowAsNamed(request.windowSource, id);
}

}  // namespace mirabo
