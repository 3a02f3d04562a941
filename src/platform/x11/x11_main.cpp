// The program's entry on Linux: builds the X services, maps the X screensaver
// daemon's conventions onto the command line, lets CSaverApp dispatch on it
// and runs the event loop while a saver window lives.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/saver_app.h"
#include "platform/headless/ini_profile.h"
#include "platform/headless/settings_location.h"
#include "platform/headless/std_file_opener.h"
#include "platform/random_generator.h"
#include "platform/x11/bundled_designs.h"
#include "platform/x11/x11_app_shell.h"
#include "platform/x11/x11_connection.h"
#include "platform/x11/x11_message_box.h"
#include "platform/x11/x11_window_system.h"
#include "platform/x11/xscreensaver_arguments.h"
#include "saver/saver_settings.h"

namespace {

constexpr const char* kApplicationTitle = "MiraboKun";

std::string ProgramPath() {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

}  // namespace

int main(int argc, char** argv) {
  mirabo::X11Connection connection;
  if (!connection.IsOpen()) {
    std::fputs("mirabokun: no X display to show the saver on (DISPLAY is not set or does not answer)\n", stderr);
    return 1;
  }

  const std::string designDir = mirabo::FindBundledDesignDir(mirabo::BundledDesignDirCandidates(ProgramPath()));
  mirabo::IniProfile profile = mirabo::LoadSettingsOrDefaults(
      mirabo::DefaultSettingsPath(), mirabo::ListDesigns(designDir, mirabo::kMaxDesignFiles));
  mirabo::StdFileOpener files;
  mirabo::RandomGenerator random;
  mirabo::X11WindowSystem windows(connection);
  mirabo::X11MessageBoxes messages(windows, kApplicationTitle);
  mirabo::X11AppShell shell(windows);
  const mirabo::PlatformServices services{profile, files, connection, random, messages, windows};
  mirabo::CSaverApp app(services, shell);

  const std::vector<std::string> arguments = mirabo::MapXScreensaverArguments(
      std::vector<std::string>(argv + 1, argv + argc), std::getenv("XSCREENSAVER_WINDOW"), connection.Root());
  // False: the About box has been shown, a check failed, or no window could
  // be made; the program never runs without a window.
  if (!app.InitInstance(arguments)) return 0;
  windows.Run();
  return 0;
}
