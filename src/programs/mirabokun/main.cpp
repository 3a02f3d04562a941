// The program's entry on Linux: reads the command line, builds the X
// services, lets CSaverApp start what the command line asks for and runs the
// event loop while a saver window or a box lives.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "app/linux_command_line.h"
#include "app/saver_app.h"
#include "app/saver_options.h"
#include "backends/posix/bundled_designs.h"
#include "backends/posix/ini_profile.h"
#include "backends/posix/printable_name.h"
#include "backends/posix/settings_location.h"
#include "backends/posix/std_file_opener.h"
#include "backends/posix/termination_signals.h"
#include "backends/x11/x11_app_shell.h"
#include "backends/x11/x11_connection.h"
#include "backends/x11/x11_message_box.h"
#include "backends/x11/x11_window_id.h"
#include "backends/x11/x11_window_system.h"
#include "mirabo_version.h"
#include "platform/random_generator.h"
#include "saver/saver_settings.h"
#include "unreadable_design_lines.h"

namespace {

constexpr const char* kApplicationTitle = "MiraboKun";

// The layout is the one help2man reads to make the man page: "Usage:" and
// "  or:" lines, then a tag and its text two spaces apart, wrapped lines
// under the text, and "Options:" for the options section.
constexpr const char* kUsage =
    "Usage: mirabokun [/s | /p ID | /c | /o] [OPTION...]\n"
    "  or:  mirabokun [-root | -window-id ID] [OPTION...]\n"
    "  or:  mirabokun --window [--geometry WxH] [OPTION...] [FILE...]\n"
    "\n"
    "  /s                       full screen, until a key, a click, a move of the mouse or another\n"
    "                           window taking the focus\n"
    "  /p ID                    inside the X window ID (decimal), filling it, until it goes\n"
    "  /c, no option            the About text; no option with $XSCREENSAVER_WINDOW set is -root\n"
    "  /o                       how to change the settings (with vxf config)\n"
    "  -root                    into the X screensaver daemon's window ($XSCREENSAVER_WINDOW), else\n"
    "                           the root window\n"
    "  -window-id ID            into the X window ID (decimal or 0x...)\n"
    "  --window [FILE...]       the designs given (else the settings' list) in a window of their\n"
    "                           own, 1280x720 or --geometry WxH; q or Escape closes it\n"
    "  -h, --help, --version    this text, or the program's version\n"
    "\n"
    "Options:\n";

constexpr const char* kUsageEnd =
    "  --fps, --install         the X screensaver daemon's; nothing to do here\n"
    "\n"
    "Options are written --name VALUE or --name=VALUE, with one dash or two; -root and -window-id\n"
    "take one or two dashes too. Options hold for this run only: the settings file,\n"
    "$XDG_CONFIG_HOME/mirabokun/MiraboKun.ini, is not changed (see vxf config).\n";

}  // namespace

// The program, but for its end by a termination signal: that signal makes
// the loop return once the windows are gone.
static int RunSaver(int argc, char** argv, int stopDescriptor) {
  mirabo::CommandLineReading reading = mirabo::ReadLinuxCommandLine(
      {argv + 1, argv + argc}, std::getenv("XSCREENSAVER_WINDOW"), mirabo::kLargestXWindowId);
  if (!reading.refusal.empty()) {
    std::fprintf(stderr, "mirabokun: %s\n", mirabo::PrintableName(reading.refusal).c_str());
    return reading.status;
  }
  mirabo::SaverRequest& request = reading.request;
  // Answered without a display or a settings file.
  if (request.mode == mirabo::SaverMode::kHelp) {
    std::printf("%s%s%s", kUsage, mirabo::SaverOptionsHelp().c_str(), kUsageEnd);
    return 0;
  }
  if (request.mode == mirabo::SaverMode::kVersion) {
    std::printf("mirabokun %s\n", MIRABO_VERSION_STRING);
    return 0;
  }

  mirabo::X11Connection connection;
  if (!connection.IsOpen()) {
    std::fputs("mirabokun: no X display to show the saver on (DISPLAY is not set or does not answer)\n", stderr);
    return 1;
  }
  if (request.windowSource == mirabo::WindowSource::kRootWindow) request.window = connection.Root();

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
  for (const std::string& refused : mirabo::ApplySaverOptions(request.options, profile, files, random)) {
    std::fprintf(stderr, "mirabokun: %s; left out\n", mirabo::PrintableName(refused).c_str());
  }
  mirabo::X11WindowSystem windows(connection);
  windows.StopWhenReadable(stopDescriptor);
  mirabo::X11MessageBoxes boxes(windows, kApplicationTitle);
  mirabo::X11AppShell shell(windows);
  const mirabo::PlatformServices services{profile,  files,   connection, random,
                                          boxes,    windows, mirabo::BundledDesigns(mirabo::kMaxDesignFiles)};
  // In a window given by the daemon nobody could answer a box: designs that
  // give nothing to show are said in the window and on stderr, and the
  // bundled designs follow; a design that cannot be read is said on stderr.
  mirabo::UnusableDesignsPolicy unusable;
  unusable.messageInGivenWindow = true;
  unusable.reportLine = [](const std::string& line) { std::fprintf(stderr, "mirabokun: %s\n", line.c_str()); };
  unusable.showPath = [](const std::string& path) { return mirabo::PrintableName(path); };
  mirabo::UnreadableDesignLines unreadable;
  unusable.reportUnreadableDesign = [&unreadable](const std::string& path, mirabo::VxfReadStatus status) {
    unreadable.Report(path, status);
  };
  mirabo::CSaverApp app(services, shell, request.window, unusable);
  // Start-up ends quietly without the window it is to fill: say why.
  mirabo::Rect client;
  if (request.mode == mirabo::SaverMode::kPreview && !shell.GetParentClientRect(request.window, client)) {
    std::fprintf(stderr, "mirabokun: %s\n", mirabo::PrintableName(mirabo::NoSuchWindowLine(request)).c_str());
    return 1;
  }
  // False: the About box has been shown, a check failed, or no window could
  // be made. The loop then runs only while a box it showed is open; a file
  // manager that opened a design in the viewer hears, once that box has been
  // closed, that it could not be shown.
  const bool started = app.InitInstance(request);
  windows.Run();
  return !started && request.mode == mirabo::SaverMode::kViewer ? 1 : 0;
}

int main(int argc, char** argv) {
  mirabo::TerminationSignals signals;
  const int status = RunSaver(argc, argv, signals.Descriptor());
  // The display is closed by now: the daemon or the shell sees the signal
  // end the program, as if nothing had caught it.
  signals.EndIfReceived();
  return status;
}
