#include "backends/x11/xscreensaver_arguments.h"

#include <charconv>

namespace mirabo {

namespace {

std::vector<std::string> Preview(uint64_t window) { return {"/p", std::to_string(window)}; }

}  // namespace

std::optional<uint64_t> ParseWindowId(const std::string& text) {
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const char* begin = text.data() + (hex ? 2 : 0);
  const char* end = text.data() + text.size();
  uint64_t id = 0;
  const auto [stop, error] = std::from_chars(begin, end, id, hex ? 16 : 10);
  if (begin == end || error != std::errc() || stop != end || id == 0 || !IsXWindowId(id)) return std::nullopt;
  return id;
}

std::vector<std::string> MapXScreensaverArguments(const std::vector<std::string>& given,
                                                  const char* xscreensaverWindow, uint64_t rootWindow) {
  // The daemon starts a hack listed as "-root" with "--root".
  std::vector<std::string> arguments = given;
  for (std::string& argument : arguments) {
    if (argument == "--root" || argument == "--window-id") argument.erase(0, 1);
  }
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "-window-id" && i + 1 < arguments.size()) {
      const std::optional<uint64_t> window = ParseWindowId(arguments[i + 1]);
      return window ? Preview(*window) : std::vector<std::string>{"/p", arguments[i + 1]};
    }
  }
  // A variable that names no window is passed on for start-up to refuse, so
  // the program ends as for a window that does not exist.
  const std::string daemonVariable = xscreensaverWindow != nullptr ? xscreensaverWindow : "";
  const std::optional<uint64_t> daemonWindow = ParseWindowId(daemonVariable);
  const std::vector<std::string> intoDaemonWindow =
      daemonWindow ? Preview(*daemonWindow) : std::vector<std::string>{"/p", daemonVariable};
  for (const std::string& argument : arguments) {
    if (argument == "-root") return daemonVariable.empty() ? Preview(rootWindow) : intoDaemonWindow;
  }
  if (arguments.empty() && !daemonVariable.empty()) return intoDaemonWindow;
  return arguments;
}

}  // namespace mirabo
