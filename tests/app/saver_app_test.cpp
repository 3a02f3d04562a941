/*
 * Starts the application object against a headless platform and a fake shell, then reads what it
 * did from counters and a trace. A test sets up settings, design files and monitors, starts a mode
 * from command-line arguments or a hand-made request, and checks the answer: true leaves windows
 * running, false ends the program. Windows outlive the start, so tests advance them by ticks and
 * count the events drawn. Counters and trace add up over a test, so a loop has to compare with the
 * earlier value or clear them between passes.
 */
#include "app/saver_app.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/fake_app_shell.h"
#include "app/saver_request.h"
#include "app/saver_switches.h"
#include "headless_platform_fixture.h"
#include "saver/stitch_wnd.h"
#include "vxf_fixture.h"

namespace mirabo {
namespace {

class SaverAppTest : public testing::Test {
 protected:
  void SetUp() override {
    m_platform.profile = IniProfile::FromText("[Display File List]\nFile01=a.vxf\n");
    m_platform.files.Add("a.vxf", test::VxfFile({1, 1, 2, 2, 0x80, 0x10}));
    // The shell's set answers whether a design exists, while the platform's files hold its bytes.
    // Clearing just the set is enough to make the design count as missing.
    m_shell.files.insert("a.vxf");
    // The one parent handle the fake shell knows, with a client area of 152 by 112.
    m_shell.parents[4242] = Rect{0, 0, 152, 112};
  }
  // The saver window deletes itself once destroyed.
  void TearDown() override { m_platform.windows.DestroyAllWindows(); }

  // The app object is gone when this returns, but its windows live on in m_platform.windows, where
  // the tests look for them.
  bool Start(const std::vector<std::string>& arguments) {
    CSaverApp app(m_platform.Services(), m_shell);
    return app.InitInstance(ReadSaverSwitches(arguments));
  }
  // Counts message boxes since the test began or the trace was last cleared.
  size_t Errors() const { return m_platform.trace.OfKind(TraceEvent::Kind::kError).size(); }

  test::HeadlessPlatform m_platform;
  test::FakeAppShell m_shell;
};

TEST_F(SaverAppTest, ConfigureModeShowsTheAboutBoxAndExaminesNoFile) {
  m_shell.files.clear();  // a missing design file must not matter
  // No argument at all also means configure. After a slash or dash the first letter decides, in
  // either case, and what follows it, as in /c:1234, does not change the mode.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{}, {"/c"}, {"-C"}, {"c"}, {"/c:1234"}}) {
    SCOPED_TRACE(arguments.empty() ? "(none)" : arguments[0]);
    const int aboutBefore = m_shell.aboutBoxes;
    EXPECT_FALSE(Start(arguments));
    EXPECT_EQ(m_shell.aboutBoxes, aboutBefore + 1);
  }
  EXPECT_EQ(m_shell.settingsSheets, 0);
  EXPECT_TRUE(m_shell.examined.empty());
  EXPECT_EQ(Errors(), 0u);
  EXPECT_FALSE(m_platform.windows.HasWindow());
}

TEST_F(SaverAppTest, TheOSwitchShowsTheSettingsSheetAndExaminesNoFile) {
  m_shell.files.clear();
  for (const char* argument : {"/o", "-o", "o", "/O", "/o:1"}) {
    SCOPED_TRACE(argument);
    const int sheetsBefore = m_shell.settingsSheets;
    EXPECT_FALSE(Start({argument}));
    EXPECT_EQ(m_shell.settingsSheets, sheetsBefore + 1);
  }
  // Without a slash or dash the letter must stand alone, so ox is not o and the count stays at the
  // five from the loop.
  EXPECT_FALSE(Start({"ox"}));
  EXPECT_EQ(m_shell.settingsSheets, 5);
  EXPECT_EQ(m_shell.aboutBoxes, 0);
  EXPECT_TRUE(m_shell.examined.empty());
  EXPECT_EQ(Errors(), 0u);
  EXPECT_FALSE(m_platform.windows.HasWindow());
}

TEST_F(SaverAppTest, UnknownSwitchesEndSilently) {
  // sx fails where /scr starts full screen, because the bare form takes just the single letter. A
  // lone dash or an empty argument ends silently too, unlike no argument, which opens the about
  // box.
  for (const char* argument : {"sx", "/x", "x", "-", ""}) {
    SCOPED_TRACE(argument);
    EXPECT_FALSE(Start({argument}));
  }
  EXPECT_EQ(m_shell.aboutBoxes, 0);
  EXPECT_EQ(m_shell.settingsSheets, 0);
  EXPECT_TRUE(m_shell.examined.empty());
  EXPECT_EQ(Errors(), 0u);
  EXPECT_FALSE(m_platform.windows.HasWindow());
}

TEST_F(SaverAppTest, FullScreenStartsAfterTheFileCheck) {
  for (const char* argument : {"/s", "-s", "s", "/S", "/scr"}) {
    SCOPED_TRACE(argument);
    ASSERT_TRUE(Start({argument}));
    ASSERT_TRUE(m_platform.windows.HasWindow());
    // Full screen: the first tick places the logo.
    m_platform.windows.RunTicks(1);
    EXPECT_EQ(m_platform.trace.OfKind(TraceEvent::Kind::kLogo).size(), 1u);
    // Clearing windows and trace lets the next pass count its own single logo. The shell's list of
    // examined files is left to grow: five starts give five entries.
    m_platform.windows.DestroyAllWindows();
    m_platform.trace.events.clear();
  }
  EXPECT_EQ(m_shell.examined, std::vector<std::string>(5, "a.vxf"));
}

// A menu's launcher names no file: the player then plays the settings' list,
// and a list with none of its own plays the platform's default designs.
TEST_F(SaverAppTest, ThePlayerWithoutFilesPlaysTheDesignList) {
  // Known to the platform's files but not to the shell's set, and the second case still starts
  // with it.
  m_platform.files.Add("b.vxf", test::VxfFile({1, 1, 2, 2, 0x80, 0x10}));
  SaverRequest request;
  request.mode = SaverMode::kPlayer;
  request.viewerWidth = 640;
  request.viewerHeight = 480;
  // Both cases offer b.vxf as the default. The first has a.vxf in its settings and must pass the
  // default over; the second has empty settings and falls back to it. The title tells which design
  // was taken.
  const struct {
    const char* profile;
    std::vector<std::string> defaults;
    const char* title;
  } cases[] = {
      {"[Display File List]\nFile01=a.vxf\n", {"b.vxf"}, "MiraboKun \u2014 a.vxf"},
      {"", {"b.vxf"}, "MiraboKun \u2014 b.vxf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    m_platform.profile = IniProfile::FromText(c.profile);
    PlatformServices services = m_platform.Services();
    services.defaultDesigns = c.defaults;
    CSaverApp app(services, m_shell);
    ASSERT_TRUE(app.InitInstance(request));
    ASSERT_EQ(m_platform.windows.WindowCount(), 1);
    EXPECT_EQ(m_platform.windows.Title(0), c.title);
    m_platform.windows.DestroyAllWindows();
  }
}

TEST_F(SaverAppTest, FullScreenCoversEveryMonitorWithASaverOfItsOwn) {
  m_platform.screen = FixedScreen(std::vector<ScreenSize>{{1920, 1080}, {1280, 1024}, {800, 600}});
  ASSERT_TRUE(Start({"/s"}));
  EXPECT_EQ(m_platform.windows.WindowCount(), 3);
  m_platform.windows.RunTicks(1);
  // Each logo in the right-hand corners lies on its own monitor, in client
  // coordinates; each monitor's first tick draws a caption and a logo.
  const auto logos = m_platform.trace.OfKind(TraceEvent::Kind::kLogo);
  ASSERT_EQ(logos.size(), 3u);
  // The logo's x is either 10 or 180 less than the monitor's width: 1740, 1100 or 620 here.
  // Comparing by index relies on the windows ticking in monitor order.
  const int widths[] = {1920, 1280, 800};
  for (size_t i = 0; i < logos.size(); ++i) {
    EXPECT_TRUE(logos[i].values[0] == 10 || logos[i].values[0] == widths[i] - 180) << "window " << i + 1;
  }
  EXPECT_EQ(m_platform.trace.OfKind(TraceEvent::Kind::kCaption).size(), 3u);
}

TEST_F(SaverAppTest, TheBackgroundModeDrawsAPreviewOnEachMonitorsBackground) {
  m_platform.screen = FixedScreen(std::vector<ScreenSize>{{1920, 1080}, {2560, 1440}});
  SaverRequest request;
  request.mode = SaverMode::kBackground;
  CSaverApp app(m_platform.Services(), m_shell);
  ASSERT_TRUE(app.InitInstance(request));
  ASSERT_EQ(m_platform.windows.WindowCount(), 2);
  const std::vector<Rect> monitors = m_platform.screen.GetMonitors();
  for (int i = 0; i < 2; ++i) {
    // The style is compared as a whole, so an additional flag would fail as well as a lacking one.
    EXPECT_EQ(m_platform.windows.Style(i), kWindowBackground | kWindowVisible);
    EXPECT_EQ(m_platform.windows.WindowRect(i), monitors[static_cast<size_t>(i)]);
  }
  // Each draws for its own monitor, and none is the program's main window:
  // the windows run on together.
  m_platform.windows.RunTicks(3);
  const auto logos = m_platform.trace.OfKind(TraceEvent::Kind::kLogo);
  // Three ticks and still one logo per window, since the later ticks add none. On the second
  // monitor its x is 10 or 2380.
  ASSERT_EQ(logos.size(), 2u);
  EXPECT_TRUE(logos[1].values[0] == 10 || logos[1].values[0] == 2560 - 180);
  EXPECT_EQ(m_platform.windows.WindowCount(), 2);
}

TEST_F(SaverAppTest, TheBackgroundSaysMissingDesignsOnceAndInEveryWindow) {
  m_platform.screen = FixedScreen(std::vector<ScreenSize>{{1920, 1080}, {1280, 1024}});
  m_shell.files.clear();
  UnusableDesignsPolicy unusable;
  unusable.messageInGivenWindow = true;
  std::vector<std::string> lines;
  // The lambda keeps a reference to the local vector, which is declared before the app and so
  // outlives it.
  unusable.reportLine = [&lines](const std::string& line) { lines.push_back(line); };
  SaverRequest request;
  request.mode = SaverMode::kBackground;
  CSaverApp app(m_platform.Services(), m_shell, 0, unusable);
  ASSERT_TRUE(app.InitInstance(request));
  EXPECT_EQ(m_platform.windows.WindowCount(), 2);
  // Two windows but one line: the report belongs to the start, not to each window.
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_EQ(Errors(), 0u);  // no box: nobody could answer it
}

TEST_F(SaverAppTest, TheSeedMixesInTheWindowItDrawsInto) {
  // Window 0 leaves the time unchanged as the seed.
  EXPECT_EQ(StartSeed(1'700'000'000, 0), 1'700'000'000u);
  // Windows the daemon makes one after another, started in the same second,
  // or a second apart.
  EXPECT_NE(StartSeed(1'700'000'000, 0x400008), StartSeed(1'700'000'000, 0x40000a));
  EXPECT_NE(StartSeed(1'700'000'000, 0x400008), StartSeed(1'700'000'001, 0x40000a));
}

TEST_F(SaverAppTest, AMissingDesignFileEndsTheProgramAfterItsBox) {
  m_shell.files.clear();
  // The 4242 is the parent for /p and has no effect on /s. Under the default policy even a given
  // window gets the box.
  for (const char* argument : {"/s", "/p"}) {
    SCOPED_TRACE(argument);
    m_platform.trace.events.clear();
    EXPECT_FALSE(Start({argument, "4242"}));
    EXPECT_EQ(Errors(), 1u);
    EXPECT_FALSE(m_platform.windows.HasWindow());
  }
}

TEST_F(SaverAppTest, PreviewFillsTheParentsClientArea) {
  ASSERT_TRUE(Start({"/p", "4242"}));
  ASSERT_TRUE(m_platform.windows.HasWindow());
  m_platform.windows.RunTicks(1);
  // A preview: 1-pixel lines and no logo.
  EXPECT_TRUE(m_platform.trace.OfKind(TraceEvent::Kind::kLogo).empty());
  const auto lines = m_platform.trace.OfKind(TraceEvent::Kind::kLine);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].values[4], 1);
  // The erase covers the parent's client size.
  const auto fills = m_platform.trace.OfKind(TraceEvent::Kind::kFill);
  ASSERT_FALSE(fills.empty());
  // Elements 2 and 3 of a fill are its width and height.
  EXPECT_EQ(fills[0].values[2], 152);
  EXPECT_EQ(fills[0].values[3], 112);
}

TEST_F(SaverAppTest, ABadParentHandleEndsQuietlyBeforeTheFileCheck) {
  // The first five give no usable handle: nothing, letters, digits with a tail, a sign, and zero.
  // 99 is well formed, but the shell knows no such parent.
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"/p"},
                                                    {"/p", "abc"},
                                                    {"/p", "42x"},
                                                    {"/p", "-5"},
                                                    {"/p", "0"},
                                                    {"/p", "99"}}) {
    SCOPED_TRACE(arguments.size() > 1 ? arguments[1] : "(no handle)");
    EXPECT_FALSE(Start(arguments));
  }
  // The design file exists here, so the lack of errors would not show which check ran first; the
  // empty list does.
  EXPECT_TRUE(m_shell.examined.empty());
  EXPECT_EQ(Errors(), 0u);
  EXPECT_FALSE(m_platform.windows.HasWindow());
}

}  // namespace
}  // namespace mirabo
