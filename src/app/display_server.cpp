#include "app/display_server.h"

#include "app/saver_request.h"

namespace mirabo {

std::optional<DisplayServer> DisplayServerNamed(const std::string& word) {
  if (word == "x11") return DisplayServer::kX11;
  if (word == "wayland") return DisplayServer::kWayland;
  return std::nullopt;
}

// -root without the daemon's variable names no window of its own: on
// Wayland it is the background.
bool NamesXWindow(const SaverRequest& request) {
  return request.windowSource != WindowSource::kNone && request.windowSource != WindowSource::kRootWindow;
}

DisplayServer ChooseDisplayServer(const SaverRequest& request, const std::function<bool()>& waylandAnswers,
                                  bool displaySet) {
  if (NamesXWindow(request)) return DisplayServer::kX11;
  if (request.options.displayServer != DisplayServer::kNone) return request.options.displayServer;
  if (waylandAnswers()) return DisplayServer::kWayland;
  return displaySet ? DisplayServer::kX11 : DisplayServer::kNone;
}

}  // namespace mirabo
