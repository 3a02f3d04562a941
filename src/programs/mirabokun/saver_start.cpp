#include "saver_start.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "app/linux_command_line.h"
#include "app/saver_app.h"
#include "app/saver_options.h"
#include "app/viewer_size.h"
#include "backends/posix/bundled_designs.h"
#include "backends/posix/ini_profile.h"
#include "backends/posix/printable_name.h"
#include "backends/posix/settings_location.h"
#include "backends/posix/std_file_opener.h"
#include "platform/random_generator.h"
#include "saver/saver_settings.h"
#include "unreadable_design_lines.h"

int StartSaver(const mirabo::SaverRequest& given, SaverDisplay& display) {
  mirabo::SaverRequest request = given;
  const bool player = request.mode == mirabo::SaverMode::kPlayer;
  const bool ownWindow = request.mode == mirabo::SaverMode::kViewer || player;
  if (ownWindow && request.viewerWidth == 0) {
    const mirabo::ScreenSize size = mirabo::ViewerSizeFor(display.primary);
    request.viewerWidth = size.width;
    request.viewerHeight = size.height;
  }
  // Without a settings file every value takes its default, and without a
  // design list in it the bundled designs are the list; so also when the file
  // cannot be read.
  mirabo::IniProfile profile;
  const std::string settingsPath = mirabo::DefaultSettingsPath();
  std::string reason;
  if (!mirabo::IniProfile::Load(settingsPath, profile, &reason)) {
    std::fprintf(stderr, "mirabokun: %s: %s; the default settings and the bundled designs are shown\n",
                 mirabo::PrintableName(settingsPath).c_str(), reason.c_str());
  }
  mirabo::StdFileOpener files;
  mirabo::RandomGenerator random;
  // The run's generator, seeded as start-up seeds it, chooses from a folder.
  // The daemon starts one saver a monitor, all in the same second: the window
  // each was given to draw into (0: none) sets them apart.
  random.Seed(mirabo::StartSeed(static_cast<uint64_t>(std::time(nullptr)), request.window));
  // The player plays the files it was given: the saver's design list is not read.
  if (player && !request.playFiles.empty()) {
    mirabo::ApplySettingOptions(request.options, profile);
  } else {
    for (const std::string& refused : mirabo::ApplySaverOptions(request.options, profile, files, random)) {
      std::fprintf(stderr, "mirabokun: %s; left out\n", mirabo::PrintableName(refused).c_str());
    }
  }
  // The boxes speak English: a desktop with only Western fonts would show
  // the Windows program's Japanese heading as empty boxes.
  const mirabo::PlatformServices services{profile,
                                          files,
                                          display.screen,
                                          random,
                                          display.boxes,
                                          display.windows,
                                          mirabo::BundledDesigns(mirabo::kMaxDesignFiles),
                                          mirabo::MessageLanguage::kEnglish};
  // In a window given by the daemon (or on the background) nobody could
  // answer a box: designs that give nothing to show are said in the window and
  // on stderr, and the bundled designs follow; a design that cannot be read
  // is said on stderr, as the player says each of its files it cannot read.
  mirabo::UnusableDesignsPolicy unusable;
  unusable.messageInGivenWindow = true;
  unusable.reportLine = [](const std::string& line) { std::fprintf(stderr, "mirabokun: %s\n", line.c_str()); };
  unusable.showPath = [](const std::string& path) { return mirabo::PrintableName(path); };
  mirabo::UnreadableDesignLines unreadable;
  unusable.reportUnreadableDesign = [&unreadable](const std::string& path, mirabo::VxfReadStatus status) {
    unreadable.Report(path, status);
  };
  mirabo::CSaverApp app(services, display.shell, request.window, unusable);
  // Start-up ends quietly without the window it is to fill: say why.
  mirabo::Rect client;
  if (request.mode == mirabo::SaverMode::kPreview && !display.shell.GetParentClientRect(request.window, client)) {
    std::fprintf(stderr, "mirabokun: %s\n", mirabo::PrintableName(mirabo::NoSuchWindowLine(request)).c_str());
    return 1;
  }
  // False: the About box has been shown, a check failed, or no window could
  // be made. The loop then runs only while a box it showed is open; a file
  // manager that opened a design in the viewer hears, once that box has been
  // closed, that it could not be shown, as it does when the viewer closed
  // because none of its designs could be read any more.
  const bool started = app.InitInstance(request);
  display.run();
  const bool couldNotShow = !started && ownWindow;
  // The box has gone by now: the status alone would not say why.
  if (couldNotShow && !player) {
    std::fputs("mirabokun: none of the designs to view can be shown; the box named each and why\n", stderr);
  }
  return couldNotShow || app.DesignsRanOut() ? 1 : 0;
}
