// The program's entry on Linux: reads the command line, chooses the display
// (X or Wayland), builds its services, lets CSaverApp start what the command
// line asks for and runs the event loop while a saver window or a box lives.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/display_server.h"
#include "app/linux_command_line.h"
#include "app/saver_options.h"
#include "backends/posix/printable_name.h"
#include "backends/posix/termination_signals.h"
#include "backends/x11/x11_window_id.h"
#include "display_savers.h"
#include "mirabo_version.h"
#ifdef MIRABO_WITH_WAYLAND
#include "backends/wayland/wayland_display.h"
#endif

namespace {

// The layout is the one help2man reads to make the man page: "Usage:" and
// "  or:" lines, then a tag and its text two spaces apart, wrapped lines
// under the text, and "Options:" for the options section.
constexpr const char* kUsage =
    "Usage: mirabokun [/s | /p ID | /c | /o] [OPTION...]\n"
    "  or:  mirabokun [-root | -window-id ID] [OPTION...]\n"
    "  or:  mirabokun --window [--geometry WxH] [OPTION...] [FILE...]\n"
    "  or:  mirabokun --play [--geometry WxH] [OPTION...] [FILE...]\n"
    "\n"
    "  /s                       full screen, until a key, a click, the wheel, a move of the mouse\n"
    "                           or another window taking the focus\n"
    "  /p ID                    inside the X window ID (decimal), filling it, until it goes\n"
    "  /c, no option            the About text; no option with $XSCREENSAVER_WINDOW set is -root\n"
    "  /o                       how to change the settings (with vxf config)\n"
    "  -root                    into the X screensaver daemon's window ($XSCREENSAVER_WINDOW), else\n"
    "                           the root window; on Wayland, on each monitor's background until\n"
    "                           a termination signal\n"
    "  -window-id ID            into the X window ID (decimal or 0x...)\n"
    "  --window [FILE...]       the designs given (else the settings' list) in a window of their\n"
    "                           own, two thirds of the screen or --geometry WxH; q or Escape\n"
    "                           closes it\n"
    "  --play [FILE...]         the player: each FILE (else the settings' list) in turn stitched\n"
    "                           out, unturned, above a timeline of its colours, in a window (two\n"
    "                           thirds of the screen or --geometry WxH); keys step, seek and\n"
    "                           change the speed (mirabokun(1) lists them); a click on the\n"
    "                           timeline seeks\n"
    "  -h, --help, --version    this text, or the program's version\n"
    "\n"
    "Options:\n";

constexpr const char* kUsageEnd =
    "  --backend x11|wayland    the display to show the saver on; by default X for a window given\n"
    "                           by id, else Wayland where $WAYLAND_DISPLAY answers, else X\n"
    "  --fps, --install         the X screensaver daemon's; nothing to do here\n"
    "\n"
    "Options are written --name VALUE or --name=VALUE, with one dash or two; -root and -window-id\n"
    "take one or two dashes too. Options hold for this run only: the settings file,\n"
    "$XDG_CONFIG_HOME/mirabokun/MiraboKun.ini, is not changed (see vxf config).\n";

constexpr const char* kNoDisplayLine =
    "no display to show the saver on (WAYLAND_DISPLAY and DISPLAY are not set or do not answer)";
constexpr const char* kNoXDisplayLine = "no X display to show the saver on (DISPLAY is not set or does not answer)";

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
  const mirabo::SaverRequest& request = reading.request;
  // Answered without a display or a settings file.
  if (request.mode == mirabo::SaverMode::kHelp) {
    std::printf("%s%s%s", kUsage, mirabo::SaverOptionsHelp().c_str(), kUsageEnd);
    return 0;
  }
  if (request.mode == mirabo::SaverMode::kVersion) {
    std::printf("mirabokun %s\n", MIRABO_VERSION_STRING);
    return 0;
  }

  const auto isSet = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
#ifdef MIRABO_WITH_WAYLAND
  std::unique_ptr<mirabo::WaylandDisplay> wayland;
  const auto waylandAnswers = [&wayland] {
    if (!wayland) wayland = std::make_unique<mirabo::WaylandDisplay>();
    return wayland->IsOpen();
  };
#else
  const auto waylandAnswers = [] { return false; };
#endif
  const mirabo::DisplayServer server = mirabo::ChooseDisplayServer(request, waylandAnswers, isSet("DISPLAY"));
  if (server == mirabo::DisplayServer::kWayland) {
#ifdef MIRABO_WITH_WAYLAND
    if (waylandAnswers()) return RunOnWayland(*wayland, request, stopDescriptor);
#endif
    std::fputs("mirabokun: no Wayland display to show the saver on (WAYLAND_DISPLAY is not set or does not answer)\n",
               stderr);
    return 1;
  }
  // X chosen by the request or the option names X alone when it fails.
  const bool xAsked = mirabo::NamesXWindow(request) || request.options.displayServer == mirabo::DisplayServer::kX11;
  return RunOnX11(request, stopDescriptor, xAsked ? kNoXDisplayLine : kNoDisplayLine);
}

int main(int argc, char** argv) {
  mirabo::TerminationSignals signals;
  const int status = RunSaver(argc, argv, signals.Descriptor());
  // The display is closed by now: the daemon or the shell sees the signal
  // end the program, as if nothing had caught it.
  signals.EndIfReceived();
  return status;
}
