/*
 * Tests the reading of the Linux command line, from the arguments and the daemon's
 * XSCREENSAVER_WINDOW to a request or a refusal. Two tables cover the accepted lines, with mode,
 * window and where the window came from, and the refused ones, with their exact text and exit
 * status. The other tests follow the viewer's and the player's files, sizes and settings, and the
 * line shown for a window that does not exist. The variable is passed as a parameter, so the real
 * environment has no part in the results.
 */
#include "app/linux_command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace mirabo {
namespace {

using Arguments = std::vector<std::string>;

// The highest window id the reader is told to accept: 536870911, the same number in decimal,
// passes, and 0x20000000, one more, is refused.
constexpr uint64_t kLargestX = 0x1FFFFFFF;

// Names a case in a failure's trace. The quotes make an empty argument visible and tell a variable
// set to nothing from one that is unset.
std::string Describe(const Arguments& arguments, const char* daemonWindow) {
  std::string text;
  for (const std::string& argument : arguments) text += "'" + argument + "' ";
  text += "with XSCREENSAVER_WINDOW ";
  return text + (daemonWindow != nullptr ? "'" + std::string(daemonWindow) + "'" : "unset");
}

TEST(LinuxCommandLineTest, TheModeAndItsWindow) {
  struct Case {
    Arguments arguments;
    const char* daemonWindow;
    SaverMode mode;
    // 0 where no id was read; `source` then tells the root window from no window at all.
    uint64_t window;
    WindowSource source;
  };
  constexpr SaverMode kPreview = SaverMode::kPreview;
  // An empty variable counts as unset: without arguments it gives the about mode, while "0x10"
  // gives a preview in window 16. With -root the variable's window wins over the root window, and
  // an explicit -window-id wins over -root, /p and the variable. /p uses its own id, so 99 stands
  // against a variable of 0x10, and /s ignores the variable. The switches are read without regard
  // to case, and words after /p's id, such as "extra", do no harm. After -h the rest is not
  // judged, so --bogus passes there.
  const Case cases[] = {
      {{}, nullptr, SaverMode::kAbout, 0, WindowSource::kNone},
      {{}, "", SaverMode::kAbout, 0, WindowSource::kNone},
      {{}, "0x10", kPreview, 16, WindowSource::kDaemonVariable},  // the daemon starts us without arguments
      {{"-root"}, nullptr, kPreview, 0, WindowSource::kRootWindow},
      {{"--root"}, "", kPreview, 0, WindowSource::kRootWindow},  // the daemon's spelling
      {{"-root"}, "0x2a", kPreview, 42, WindowSource::kDaemonVariable},
      {{"--root"}, "42", kPreview, 42, WindowSource::kDaemonVariable},
      {{"-window-id", "0x1F"}, nullptr, kPreview, 31, WindowSource::kWindowIdOption},
      {{"--window-id", "536870911"}, nullptr, kPreview, kLargestX, WindowSource::kWindowIdOption},
      // The daemon's options come before the mode, an explicit window first.
      {{"-window-id", "77", "-root"}, "0x2a", kPreview, 77, WindowSource::kWindowIdOption},
      {{"/s", "-root"}, nullptr, kPreview, 0, WindowSource::kRootWindow},
      {{"/p", "5", "-window-id", "6"}, nullptr, kPreview, 6, WindowSource::kWindowIdOption},
      {{"-install", "-window-id", "5", "--fps"}, nullptr, kPreview, 5, WindowSource::kWindowIdOption},
      {{"/p", "99"}, "0x10", kPreview, 99, WindowSource::kPreviewSwitch},
      {{"-P", "536870911", "extra"}, nullptr, kPreview, kLargestX, WindowSource::kPreviewSwitch},
      {{"/p", "5", "--thickness", "2"}, nullptr, kPreview, 5, WindowSource::kPreviewSwitch},
      {{"/s"}, "0x10", SaverMode::kFullScreen, 0, WindowSource::kNone},
      {{"/scr", "/p"}, nullptr, SaverMode::kFullScreen, 0, WindowSource::kNone},  // the first switch is the mode
      {{"S"}, nullptr, SaverMode::kFullScreen, 0, WindowSource::kNone},
      {{"/c:1234"}, nullptr, SaverMode::kAbout, 0, WindowSource::kNone},
      {{"-O"}, nullptr, SaverMode::kSettings, 0, WindowSource::kNone},
      {{"--help"}, nullptr, SaverMode::kHelp, 0, WindowSource::kNone},
      {{"-h", "--bogus"}, nullptr, SaverMode::kHelp, 0, WindowSource::kNone},
      {{"--version", "/s"}, nullptr, SaverMode::kVersion, 0, WindowSource::kNone},
      {{"--window", "a.vxf"}, "0x10", SaverMode::kViewer, 0, WindowSource::kNone},
  };
  for (const Case& c : cases) {
    const CommandLineReading reading = ReadLinuxCommandLine(c.arguments, c.daemonWindow, kLargestX);
    SCOPED_TRACE(Describe(c.arguments, c.daemonWindow));
    // Compared first, since a refusal's text explains at once why the mode and window that follow
    // are not as expected.
    EXPECT_EQ(reading.refusal, "");
    EXPECT_EQ(reading.status, 0);
    EXPECT_EQ(reading.request.mode, c.mode);
    EXPECT_EQ(reading.request.window, c.window);
    EXPECT_EQ(reading.request.windowSource, c.source);
  }
}

TEST(LinuxCommandLineTest, RefusalsSayWhatIsWrongWithTheirExitStatus) {
  struct Case {
    Arguments arguments;
    const char* daemonWindow;
    // The whole text is compared. It repeats the switch as it was typed, so /P and /p, or
    // -window-id and --window-id, give different lines.
    const char* refusal;
    int status;
  };
  // 4294968579 is 2^32 + 1283: cut to 32 bits it would pass as window 1283, so its refusal shows
  // that the number is checked at full width. /p takes decimal only and refuses 0x3039, a form
  // -window-id accepts. After -p the option --tick is not taken for the id, so the id is reported
  // as missing; -window-id does take the next word, and "/s" is refused as an id. The variable is
  // checked in the same way, but its message names XSCREENSAVER_WINDOW instead of a switch.
  const Case cases[] = {
      // What cannot be read at all: status 2.
      {{"sx"}, nullptr, "unknown option sx (mirabokun --help lists them)", 2},
      {{"--bogus"}, "0x10", "unknown option --bogus (mirabokun --help lists them)", 2},
      {{"/s", "--help"}, nullptr, "unknown option --help (mirabokun --help lists them)", 2},
      {{"/p", "-5"}, nullptr, "unknown option -5 (mirabokun --help lists them)", 2},
      {{"/p", ""}, nullptr, "unknown option  (mirabokun --help lists them)", 2},
      {{"--window-id=5"}, nullptr, "unknown option --window-id=5 (mirabokun --help lists them)", 2},
      {{"-root", "--thickness", "4"}, nullptr, "--thickness takes 1|2|3; got 4", 2},
      {{"--window", "--geometry", "0x600"}, nullptr, "--geometry takes WIDTHxHEIGHT, each 1 to 32767; got 0x600", 2},
      {{"--window", "a.vxf", "-root"}, nullptr, "unknown option -root (mirabokun --help lists them)", 2},
      {{"--play", "a.vxf", "--designs", "/d"}, nullptr, "--designs is the saver's; --play takes its designs as FILE...",
       2},
      {{"--play", "a.vxf", "--geometry=8x"}, nullptr, "--geometry takes WIDTHxHEIGHT, each 1 to 32767; got 8x", 2},
      {{"--play", "a.vxf", "-s"}, nullptr, "unknown option -s (mirabokun --help lists them)", 2},
      // A window to fill that cannot be read: status 1, as a failed start.
      {{"/p"}, nullptr, "/p needs a window id", 1},
      {{"-p", "--tick", "3"}, nullptr, "-p needs a window id", 1},
      {{"-window-id"}, nullptr, "-window-id needs a window id", 1},
      {{"/s", "-window-id"}, nullptr, "-window-id needs a window id", 1},
      {{"-root", "--window-id"}, "0x10", "--window-id needs a window id", 1},
      {{"/p", "abc"}, nullptr, "abc is not a window id (/p takes the decimal id of an X window)", 1},
      {{"/p", "0x3039"}, nullptr, "0x3039 is not a window id (/p takes the decimal id of an X window)", 1},
      {{"/P", "0"}, nullptr, "0 is not a window id (/P takes the decimal id of an X window)", 1},
      {{"/p", "4294968579"}, nullptr, "4294968579 is not a window id (/p takes the decimal id of an X window)", 1},
      {{"-window-id", "12a"}, nullptr,
       "12a is not a window id (-window-id takes the id of an X window, decimal or 0x...)", 1},
      {{"--window-id", "0x20000000"}, nullptr,
       "0x20000000 is not a window id (--window-id takes the id of an X window, decimal or 0x...)", 1},
      {{"-window-id", "/s"}, nullptr,
       "/s is not a window id (-window-id takes the id of an X window, decimal or 0x...)", 1},
      {{"-root"}, "abc", "abc (XSCREENSAVER_WINDOW) is not a window id", 1},
      {{}, "4294968579", "4294968579 (XSCREENSAVER_WINDOW) is not a window id", 1},
  };
  for (const Case& c : cases) {
    const CommandLineReading reading = ReadLinuxCommandLine(c.arguments, c.daemonWindow, kLargestX);
    SCOPED_TRACE(Describe(c.arguments, c.daemonWindow));
    EXPECT_EQ(reading.refusal, c.refusal);
    EXPECT_EQ(reading.status, c.status);
  }
}

TEST(LinuxCommandLineTest, TheViewersFilesAreTheRunsDesignsAndItsSizeIsKept) {
  // The files stand on both sides of --designs, and the options use both forms, "--geometry
  // 800x600" with a separate value and "--hold=60" with a joined one.
  const CommandLineReading reading = ReadLinuxCommandLine(
      {"--window", "--geometry", "800x600", "a.vxf", "--designs", "/d", "b.vxf", "--hold=60"}, nullptr, kLargestX);
  ASSERT_EQ(reading.refusal, "");
  EXPECT_EQ(reading.request.mode, SaverMode::kViewer);
  EXPECT_EQ(reading.request.viewerWidth, 800);
  EXPECT_EQ(reading.request.viewerHeight, 600);
  // What --designs names comes first, then the files in their order, although a.vxf stood before
  // --designs on the line.
  EXPECT_EQ(reading.request.options.designs, (Arguments{"/d", "a.vxf", "b.vxf"}));
  EXPECT_EQ(reading.request.options.settings, (std::vector<std::pair<SettingId, int>>{{kHoldTime, 60}}));

  // One dash serves as well as two here, as it does for -play below.
  const CommandLineReading plain = ReadLinuxCommandLine({"-window"}, nullptr, kLargestX);
  EXPECT_EQ(plain.request.mode, SaverMode::kViewer);
  // No size given: the display's start-up sizes it for the screen.
  EXPECT_EQ(plain.request.viewerWidth, 0);
  EXPECT_EQ(plain.request.viewerHeight, 0);
}

// The files in their order, repeats kept, the settings' options taken
// wherever they stand; no design list of the saver is touched.
TEST(LinuxCommandLineTest, ThePlayersFilesInTheirOrderWithItsSizeAndSettings) {
  // Options with separate and with joined values stand between the files, so a value such as "3"
  // must not end up in the list of files.
  const CommandLineReading reading = ReadLinuxCommandLine(
      {"--play", "b.vxf", "--thickness", "3", "a.vxf", "--geometry=640x480", "b.vxf"}, nullptr, kLargestX);
  ASSERT_EQ(reading.refusal, "");
  EXPECT_EQ(reading.request.mode, SaverMode::kPlayer);
  // b.vxf stays in twice and at both ends: the player's list is neither sorted nor freed of
  // repeats.
  EXPECT_EQ(reading.request.playFiles, (Arguments{"b.vxf", "a.vxf", "b.vxf"}));
  EXPECT_EQ(reading.request.viewerWidth, 640);
  EXPECT_EQ(reading.request.viewerHeight, 480);
  // 3 pixels is stored as its code, 2.
  EXPECT_EQ(reading.request.options.settings, (std::vector<std::pair<SettingId, int>>{{kPenSize, 2}}));
  EXPECT_TRUE(reading.request.options.designs.empty());

  // No file: the saver's design list, which --designs may give.
  const CommandLineReading bare = ReadLinuxCommandLine({"-play", "--designs", "/d"}, nullptr, kLargestX);
  ASSERT_EQ(bare.refusal, "");
  EXPECT_EQ(bare.request.mode, SaverMode::kPlayer);
  EXPECT_TRUE(bare.request.playFiles.empty());
  // Accepted because no file is named; "--play a.vxf --designs /d" is among the refusals above.
  EXPECT_EQ(bare.request.options.designs, (Arguments{"/d"}));

  // The daemon's variable does not make it a preview.
  const CommandLineReading plain = ReadLinuxCommandLine({"--play", "a.vxf"}, "0x10", kLargestX);
  EXPECT_EQ(plain.request.mode, SaverMode::kPlayer);
  EXPECT_EQ(plain.request.windowSource, WindowSource::kNone);
  EXPECT_EQ(plain.request.viewerWidth, 0);
}

TEST(LinuxCommandLineTest, AMissingWindowIsNamedAsItWasGiven) {
  // 0x3039 is 12345, the same window, yet its line keeps the spelling that was typed. For -root
  // and for no arguments the id came from the variable, so the line names the variable too.
  const std::pair<Arguments, const char*> cases[] = {
      {{"/p", "12345"}, "no window has the id 12345"},
      {{"-window-id", "12345"}, "no window has the id 12345"},
      {{"--window-id", "0x3039"}, "no window has the id 0x3039"},
      {{"-root"}, "no window has the id 12345 (XSCREENSAVER_WINDOW)"},
      {{}, "no window has the id 12345 (XSCREENSAVER_WINDOW)"},
  };
  for (const auto& [arguments, line] : cases) {
    // The variable is set in every case, so the first three also show that an explicit id keeps it
    // out of the line.
    const CommandLineReading reading = ReadLinuxCommandLine(arguments, "12345", kLargestX);
    // NoSuchWindowLine is asked about an accepted request; whether the window exists is not part
    // of the reading, so all five lines must pass it.
    ASSERT_EQ(reading.refusal, "") << line;
    EXPECT_EQ(NoSuchWindowLine(reading.request), line);
  }
}

}  // namespace
}  // namespace mirabo
