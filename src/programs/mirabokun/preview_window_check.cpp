#include "preview_window_check.h"

#include <optional>

#include "app/match_switch.h"
#include "backends/x11/xscreensaver_arguments.h"

namespace mirabo {
namespace {

// Where the id came from, found as MapXScreensaverArguments looks for it:
// -window-id first, then a /p mode, else the daemon's variable.
struct IdSource {
  std::string option;             // as the message names it
  std::optional<std::string> id;  // as given; none when missing
  std::string shown;              // the id as the message names it
  std::string takes;              // what a malformed id is told
};

// An empty id would vanish from the message.
std::string Shown(const std::optional<std::string>& id) { return id && !id->empty() ? *id : "\"\""; }

IdSource FindIdSource(const std::vector<std::string>& given, const char* daemonVariable) {
  for (size_t i = 0; i < given.size(); ++i) {
    if (given[i] != "-window-id" && given[i] != "--window-id") continue;
    const std::optional<std::string> id = i + 1 < given.size() ? std::optional(given[i + 1]) : std::nullopt;
    return {given[i], id, Shown(id), " (" + given[i] + " takes the id of an X window, decimal or 0x...)"};
  }
  std::string mode = given.empty() ? "" : given[0];
  if (MatchSwitch(mode, "p")) {
    const std::optional<std::string> id = given.size() > 1 ? std::optional(given[1]) : std::nullopt;
    return {given[0], id, Shown(id), " (" + given[0] + " takes the decimal id of an X window)"};
  }
  const std::string variable = daemonVariable != nullptr ? daemonVariable : "";
  return {"XSCREENSAVER_WINDOW", variable, variable + " (XSCREENSAVER_WINDOW)", ""};
}

// The id the preview switch carries: decimal only, as start-up reads it.
std::optional<uint64_t> DecimalWindowId(const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return ParseWindowId(text);
}

}  // namespace

std::string PreviewWindowProblem(const std::vector<std::string>& given, const char* daemonVariable,
                                 const std::vector<std::string>& mapped,
                                 const std::function<bool(uint64_t)>& windowExists) {
  std::string mode = mapped.empty() ? "" : mapped[0];
  const bool windowIdWithoutId = mode == "-window-id";  // left unmapped without its id
  if (!windowIdWithoutId && !MatchSwitch(mode, "p")) return "";
  const IdSource source = FindIdSource(given, daemonVariable);
  if (!source.id || mapped.size() < 2) return source.option + " needs a window id";
  const std::optional<uint64_t> id = DecimalWindowId(mapped[1]);
  if (!id) return source.shown + " is not a window id" + source.takes;
  if (!windowExists(*id)) return "no window has the id " + source.shown;
  return "";
}

}  // namespace mirabo
