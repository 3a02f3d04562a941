/*
 * Tests the choice between X and Wayland from a command line, the daemon's window and what the
 * desktop offers. Each case goes through ReadLinuxCommandLine first, so the request is one the
 * program can really receive. The Wayland probe is a callback that counts its calls, which shows
 * when it is tried as well as what follows from it.
 */
#include "app/display_server.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/linux_command_line.h"

namespace mirabo {
namespace {

struct ChoiceCase {
  std::vector<std::string> arguments;
  const char* daemonWindow;
  bool waylandAnswers;
  bool displaySet;
  DisplayServer expected;
};

TEST(DisplayServerTest, AnXWindowThenTheOptionThenWaylandThenX) {
  using enum DisplayServer;
  const ChoiceCase cases[] = {
      // An X window to fill is X's, whatever else is there.
      {{"/p", "42"}, nullptr, true, true, kX11},
      {{"-window-id", "0x2a", "--backend", "wayland"}, nullptr, true, true, kX11},
      {{"-root"}, "0x2a", true, true, kX11},
      {{}, "0x2a", true, false, kX11},
      // The option, over what answers.
      {{"/s", "--backend", "x11"}, nullptr, true, false, kX11},
      {{"/s", "--backend=wayland"}, nullptr, false, true, kWayland},
      // Else Wayland where it answers, else X where $DISPLAY is set.
      {{"/s"}, nullptr, true, true, kWayland},
      {{"-root"}, nullptr, true, true, kWayland},
      {{"--window"}, nullptr, false, true, kX11},
      {{"-root"}, nullptr, false, true, kX11},
      {{"/s"}, nullptr, false, false, kNone},
  };
  for (const ChoiceCase& c : cases) {
    const CommandLineReading reading = ReadLinuxCommandLine(c.arguments, c.daemonWindow, 0xffffffff);
    // A refused command line would give no meaningful request, so the test stops here instead of
    // judging the choice made from it.
    ASSERT_TRUE(reading.refusal.empty()) << reading.refusal;
    int asked = 0;
    const DisplayServer chosen = ChooseDisplayServer(
        reading.request,
        [&] {
          ++asked;
          return c.waylandAnswers;
        },
        c.displaySet);
    const std::string label = c.arguments.empty() ? "(none)" : c.arguments[0];
    EXPECT_EQ(chosen, c.expected) << label;
    // Wayland is tried only when nothing else decided.
    const bool decidedBefore = NamesXWindow(reading.request) || reading.request.options.displayServer != kNone;
    // "/s --backend x11" expects no call. Plain "/s" expects exactly one, also where Wayland does
    // not answer and the choice falls to X or to none.
    EXPECT_EQ(asked, decidedBefore ? 0 : 1) << label;
  }
}

TEST(DisplayServerTest, TheOptionNamesOneOfTwo) {
  EXPECT_EQ(DisplayServerNamed("x11"), DisplayServer::kX11);
  EXPECT_EQ(DisplayServerNamed("wayland"), DisplayServer::kWayland);
  // The names are matched with their case, and an empty name gives no value rather than a default.
  EXPECT_FALSE(DisplayServerNamed("X11"));
  EXPECT_FALSE(DisplayServerNamed(""));
}

}  // namespace
}  // namespace mirabo
