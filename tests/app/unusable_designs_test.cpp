// How start-up answers designs that give nothing to show: a box, or in a
// given window the message drawn there and then the default designs.
#include "app/unusable_designs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/fake_app_shell.h"
#include "app/saver_app.h"
#include "app/saver_switches.h"
#include "headless_platform_fixture.h"
#include "saver/notice_wnd.h"
#include "vxf_fixture.h"

namespace mirabo {
namespace {

// Given to the platform's files and the shell alike, so it passes the existence check and can also
// be read.
constexpr const char* kBundled = "/bundled/a.vxf";

class UnusableDesignsTest : public testing::Test {
 protected:
  void SetUp() override {
    // A folder with nothing usable stands in the list as itself.
    m_platform.profile = IniProfile::FromText("[Display File List]\nFile01=/designs/empty\n");
    // /designs/empty is added neither here nor to the shell, which is what makes the list
    // unusable.
    m_platform.files.Add(kBundled, test::VxfFile({1, 1, 2, 2, 0x80, 0x10}));
    m_shell.files.insert(kBundled);
    m_shell.parents[4242] = Rect{0, 0, 1024, 768};
    // Any test may change this policy before Start, which takes it as an argument. Boxes give way
    // to a drawn message when a window is given, and each report line lands in m_lines.
    m_linux.messageInGivenWindow = true;
    m_linux.reportLine = [this](const std::string& line) { m_lines.push_back(line); };
  }
  void TearDown() override { m_platform.windows.DestroyAllWindows(); }

  bool Start(const std::vector<std::string>& arguments, const UnusableDesignsPolicy& policy) {
    PlatformServices services = m_platform.Services();
    // Set on the services before the app is built from them, so a test changes the fallback
    // designs by assigning m_defaults before Start.
    services.defaultDesigns = m_defaults;
    CSaverApp app(services, m_shell, 0, policy);
    return app.InitInstance(ReadSaverSwitches(arguments));
  }
  size_t Count(TraceEvent::Kind kind) const { return m_platform.trace.OfKind(kind).size(); }
  // Caption texts in the order drawn. The notice's lines and a design's own caption both arrive as
  // captions, so a count covers the two together.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const TraceEvent& event : m_platform.trace.OfKind(TraceEvent::Kind::kCaption)) texts.push_back(event.text);
    return texts;
  }

  test::HeadlessPlatform m_platform;
  test::FakeAppShell m_shell;
  std::vector<std::string> m_defaults = {kBundled};
  UnusableDesignsPolicy m_linux;
  std::vector<std::string> m_lines;
};

TEST_F(UnusableDesignsTest, AGivenWindowShowsTheMessageWithoutABoxThenTheBundledDesigns) {
  ASSERT_TRUE(Start({"/p", "4242"}, m_linux));
  EXPECT_EQ(Count(TraceEvent::Kind::kError), 0u);
  EXPECT_EQ(m_lines, std::vector<std::string>{"no usable designs in /designs/empty; the bundled designs follow"});

  m_platform.windows.RunTicks(1);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"No usable designs in", "/designs/empty", "The bundled designs follow."}));

  // The message stays, drawn once, until its time is up; then the window is cleared.
  const int ticks = NoticeTicks(30);
  // One tick has already run, so this completes exactly NoticeTicks(30). The clear falls on the
  // last of them, and no stitch is drawn yet.
  m_platform.windows.RunTicks(ticks - 1);
  EXPECT_EQ(Texts().size(), 3u);
  EXPECT_EQ(Count(TraceEvent::Kind::kLine), 0u);
  EXPECT_EQ(Count(TraceEvent::Kind::kClear), 1u);

  // The next tick starts a bundled design through the usual cycle: caption, logo, stitches.
  m_platform.windows.RunTicks(1);
  EXPECT_GT(Count(TraceEvent::Kind::kLine), 0u);
  EXPECT_EQ(Count(TraceEvent::Kind::kLogo), 1u);
  // Three lines of the notice plus the caption of the design.
  EXPECT_EQ(Texts().size(), 4u);
  m_platform.windows.RunTicks(500);
  EXPECT_EQ(Count(TraceEvent::Kind::kError), 0u);
  EXPECT_EQ(m_lines.size(), 1u);
}

TEST_F(UnusableDesignsTest, FullScreenKeepsItsBoxAndAlsoWritesTheLine) {
  // /s names no window, so messageInGivenWindow does not apply and the box appears. The line goes
  // out as well, without the ending about bundled designs, because the program stops here.
  EXPECT_FALSE(Start({"/s"}, m_linux));
  const auto errors = m_platform.trace.OfKind(TraceEvent::Kind::kError);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].text, "ファイルが見つかりません\n\n/designs/empty\n");
  EXPECT_EQ(m_lines, std::vector<std::string>{"no usable designs in /designs/empty"});
  EXPECT_FALSE(m_platform.windows.HasWindow());
}

TEST_F(UnusableDesignsTest, TheDefaultPolicyKeepsTheBoxInAGivenWindowAsOnWindows) {
  // The same start as with m_linux, but with the message in the window not asked for: a box, then
  // the end.
  EXPECT_FALSE(Start({"/p", "4242"}, UnusableDesignsPolicy{}));
  EXPECT_EQ(Count(TraceEvent::Kind::kError), 1u);
  EXPECT_FALSE(m_platform.windows.HasWindow());
}

TEST_F(UnusableDesignsTest, WithoutBundledDesignsTheMessageStays) {
  // Neither the platform nor the shell has this path, so the fallback fails too.
  m_defaults = {"/bundled/gone.vxf"};
  ASSERT_TRUE(Start({"/p", "4242"}, m_linux));
  EXPECT_EQ(m_lines, std::vector<std::string>{
                         "no usable designs in /designs/empty; no bundled designs were found either"});
  // Twice the notice's time passes without a clear, since no design is waiting to take its place.
  m_platform.windows.RunTicks(2 * NoticeTicks(30));
  EXPECT_EQ(Texts().back(), "No bundled designs were found either.");
  EXPECT_EQ(Count(TraceEvent::Kind::kLine), 0u);
  EXPECT_EQ(Count(TraceEvent::Kind::kClear), 0u);
  EXPECT_EQ(Count(TraceEvent::Kind::kError), 0u);
  EXPECT_TRUE(m_platform.windows.HasWindow());
}

TEST_F(UnusableDesignsTest, EveryMissingFileOfTheListIsNamedAndShownAsThePolicySays) {
  // The hex escape ends at the dot, as that is no hex digit; a following letter from a to f would
  // be read into it. /here.vxf exists and is not named, yet the two missing entries are enough to
  // bring the notice and the bundled designs.
  m_platform.profile = IniProfile::FromText("[Display File List]\nFile01=/a\x1b.vxf\nFile02=/here.vxf\nFile03=/b.vxf\n");
  m_shell.files.insert("/here.vxf");
  // Turns the escape character into a visible backslash and e, so the first path reads /a\e.vxf.
  // The policy's function is applied both to the reported line and to the text in the window.
  m_linux.showPath = [](const std::string& path) {
    std::string shown;
    for (char c : path) shown += c == '\x1b' ? std::string("\\e") : std::string(1, c);
    return shown;
  };
  ASSERT_TRUE(Start({"/p", "4242"}, m_linux));
  EXPECT_EQ(m_lines, std::vector<std::string>{"no usable designs in /a\\e.vxf, /b.vxf; the bundled designs follow"});
  m_platform.windows.RunTicks(1);
  // The window gives each path a line of its own, where the reported line joins them with commas.
  EXPECT_EQ(Texts(), (std::vector<std::string>{"No usable designs in", "/a\\e.vxf", "/b.vxf",
                                               "The bundled designs follow."}));
}

// The cycle meets a design it cannot read: in a given window it tells the
// policy's receiver the reader's status, and no box opens; by default the box.
TEST_F(UnusableDesignsTest, ADesignTheCycleCannotReadGoesToThePolicyWithItsStatus) {
  m_platform.profile = IniProfile::FromText("[Config]\nDrawSpeed=1\n[Display File List]\nFile01=/short.vxf\n");
  // Three bytes are too few for a header. The file exists, so start-up accepts it and the failure
  // comes when the cycle opens it.
  m_platform.files.Add("/short.vxf", {0x6e, 0x6f, 0x74});
  m_shell.files.insert("/short.vxf");
  std::vector<std::pair<std::string, VxfReadStatus>> reported;
  m_linux.reportUnreadableDesign = [&reported](const std::string& path, VxfReadStatus status) {
    reported.emplace_back(path, status);
  };
  ASSERT_TRUE(Start({"/p", "4242"}, m_linux));
  m_platform.windows.RunTicks(3);
  ASSERT_FALSE(reported.empty());
  // Just the first report is compared; the test leaves open how many arrive in three ticks.
  EXPECT_EQ(reported[0], std::make_pair(std::string("/short.vxf"), VxfReadStatus::kTruncatedHeader));
  EXPECT_EQ(Count(TraceEvent::Kind::kError), 0u);
  m_platform.windows.DestroyAllWindows();

  // Start again from an empty trace, with the first window already destroyed, so the box counted
  // below can come from the second start alone.
  m_platform.trace.events.clear();
  UnusableDesignsPolicy boxes;
  ASSERT_TRUE(Start({"/p", "4242"}, boxes));
  m_platform.windows.RunTicks(1);
  EXPECT_EQ(Count(TraceEvent::Kind::kError), 1u);
}

// The notice's window runs the cycle of the default designs after it: one of
// them that cannot be read goes to the policy's receiver too, never a box.
TEST_F(UnusableDesignsTest, AnUnreadableDesignAfterTheNoticeGoesToThePolicy) {
  constexpr const char* kShort = "/bundled/short.vxf";
  m_platform.files.Add(kShort, {0x6e, 0x6f, 0x74});
  m_shell.files.insert(kShort);
  // Replaces the readable bundled design, so the cycle after the notice has nothing but the short
  // file.
  m_defaults = {kShort};
  std::vector<std::pair<std::string, VxfReadStatus>> reported;
  m_linux.reportUnreadableDesign = [&reported](const std::string& path, VxfReadStatus status) {
    reported.emplace_back(path, status);
  };
  ASSERT_TRUE(Start({"/p", "4242"}, m_linux));
  // The notice's full time, then three ticks for the cycle to reach the short file.
  m_platform.windows.RunTicks(NoticeTicks(30) + 3);
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported[0], std::make_pair(std::string(kShort), VxfReadStatus::kTruncatedHeader));
  EXPECT_EQ(Count(TraceEvent::Kind::kError), 0u);
}

// Calls the line's function directly, without a start. An empty path printed as it is would leave
// nothing after "in".
TEST(UnusableDesignsLineTest, AnEmptyEntryIsSaidInWords) {
  EXPECT_EQ(UnusableDesignsLine({""}, AfterUnusableDesigns::kProgramEnds, {}),
            "no usable designs in (an empty design entry)");
}

}  // namespace
}  // namespace mirabo
