/*
 * Turns the first argument into a mode and, for a preview, the second into a window id. A preview
 * without a second argument keeps the request's defaults: window 0 and no source.
 */
#include "app/saver_switches.h"

#include <limits>
#include <utility>

#include "app/match_switch.h"
#include "app/window_id.h"

namespace mirabo {

SaverMode SwitchMode(const std::string& argument) {
  const std::pair<const char*, SaverMode> modes[] = {
      {"c", SaverMode::kAbout},
      {"o", SaverMode::kSettings},  // ours, beside the control panel's three
      {"p", SaverMode::kPreview},
      {"s", SaverMode::kFullScreen},
  };
  for (const auto& [letter, mode] : modes) {
    // MatchSwitch may cut its argument, so each letter gets a fresh copy.
    std::string copy = argument;
    if (MatchSwitch(copy, letter)) return mode;
  }
  return SaverMode::kNone;
}

SaverRequest ReadSaverSwitches(const std::vector<std::string>& arguments) {
  SaverRequest request;
  request.mode = arguments.empty() ? SaverMode::kAbout : SwitchMode(arguments[0]);
  if (request.mode == SaverMode::kPreview && arguments.size() >= 2) {
    request.windowSource = WindowSource::kPreviewSwitch;
    // The text is kept even when it is no id: "0x1F" is not decimal, so the window becomes 0 while
    // messages can still quote it.
    request.windowAsGiven = arguments[1];
    // A handle is as wide as a pointer.
    request.window = ParseWindowId(arguments[1], WindowIdForm::kDecimal, std::numeric_limits<uintptr_t>::max())
                         .value_or(0);
  }
  return request;
}

}  // namespace mirabo
