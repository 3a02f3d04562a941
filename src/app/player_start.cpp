#include "app/player_start.h"

#include <utility>

#include "player/player_wnd.h"

namespace mirabo {

bool StartPlayer(const PlatformServices& services, const std::vector<std::string>& paths, int width, int height,
                 std::function<void(const std::string& path, VxfReadStatus status)> reportUnreadable,
                 std::function<void()> noDesignsLeft) {
  auto* window = new CPlayerWnd(services, paths, std::move(noDesignsLeft));
  if (reportUnreadable) window->ReportUnreadableDesignsTo(std::move(reportUnreadable));
  // A failed creation leaves the object to us.
  if (!window->CreatePlayer(width, height)) {
    delete window;
    return false;
  }
  services.windows.SetMainWindow(window);
  return true;
}

}  // namespace mirabo
