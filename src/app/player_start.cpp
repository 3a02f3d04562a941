/*
 * Puts the player's window together: picks the designs, attaches the receiver of unreadable ones,
 * creates the window, and registers it as the main window only once creation has succeeded.
 */
#include "app/player_start.h"

#include <utility>

#include "player/player_wnd.h"
#include "saver/saver_settings.h"

namespace mirabo {
namespace {

// The settings' design list, its empty entries (no file) left out.
std::vector<std::string> SettingsDesignList(const PlatformServices& services) {
  const SaverSettings settings = ReadSaverSettings(services.profile, services.defaultDesigns);
  std::vector<std::string> designs;
  for (int i = 0; i < settings.fileCount; ++i) {
    const std::string& path = settings.files[static_cast<size_t>(i)];
    if (!path.empty()) designs.push_back(path);
  }
  return designs;
}

}  // namespace

bool StartPlayer(const PlatformServices& services, const std::vector<std::string>& paths, int width, int height,
                 std::function<void(const std::string& path, VxfReadStatus status)> reportUnreadable,
                 std::function<void()> noDesignsLeft) {
  // Paths from the caller go in as they are, empty entries included; only the settings' list is
  // filtered.
  auto* window =
      new CPlayerWnd(services, paths.empty() ? SettingsDesignList(services) : paths, std::move(noDesignsLeft));
  // Attached before CreatePlayer, so the receiver is in place by the time the window exists.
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
