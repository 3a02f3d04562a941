// Designs deleted while the saver runs, where nobody should have to answer
// for them again and again: the viewer names each once and closes when none
// is left; a window the daemon gave leaves them out and is cleared.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/fake_app_shell.h"
#include "app/saver_app.h"
#include "app/saver_switches.h"
#include "headless_platform_fixture.h"
#include "saver/viewer_wnd.h"
#include "vanishing_file_opener.h"
#include "vxf_fixture.h"

namespace mirabo {
namespace {

using Kind = TraceEvent::Kind;

class VanishingDesignsTest : public testing::Test {
 protected:
  void SetUp() override { m_shell.parents[4242] = Rect{0, 0, 1024, 768}; }
  void TearDown() override { m_platform.windows.DestroyAllWindows(); }

  // The designs, in the settings and in memory, each given as there at start.
  void Designs(const std::vector<std::string>& paths) {
    std::string list = "[Config]\nHoldTime=2\n[Display File List]\n";
    for (size_t i = 0; i < paths.size(); ++i) {
      list += "File0" + std::to_string(i + 1) + "=" + paths[i] + "\n";
      m_platform.files.Add(paths[i], test::VxfFile({1, 1, 2, 2, 0x80, 0x10}));
      m_shell.files.insert(paths[i]);
    }
    m_platform.profile = IniProfile::FromText(list);
  }
  bool Start(const SaverRequest& request, const UnusableDesignsPolicy& policy = {}) {
    PlatformServices services = m_platform.Services(m_opener);
    services.language = MessageLanguage::kEnglish;
    m_app = std::make_unique<CSaverApp>(services, m_shell, 0, policy);
    return m_app->InitInstance(request);
  }
  static SaverRequest Viewer() {
    SaverRequest request;
    request.mode = SaverMode::kViewer;
    request.viewerWidth = 800;
    request.viewerHeight = 600;
    return request;
  }
  // The daemon's window: nobody can answer a box there.
  UnusableDesignsPolicy DaemonPolicy() {
    UnusableDesignsPolicy policy;
    policy.messageInGivenWindow = true;
    policy.reportUnreadableDesign = [this](const std::string& path, VxfReadStatus status) {
      m_reports.emplace_back(path, status);
    };
    return policy;
  }
  std::vector<TraceEvent> OfKind(Kind kind) const { return m_platform.trace.OfKind(kind); }
  long Openings(const std::string& path) const {
    return std::count(m_opener.opened.begin(), m_opener.opened.end(), path);
  }
  // Every design start (its caption) after the first comes after a clear of
  // what the start before drew: nothing piles up.
  void ExpectEveryStartOnAClearedWindow() const {
    bool cleared = true;
    for (const TraceEvent& event : m_platform.trace.events) {
      if (event.kind == Kind::kClear) cleared = true;
      if (event.kind != Kind::kCaption) continue;
      EXPECT_TRUE(cleared) << "a start over the one before";
      cleared = false;
    }
  }

  test::HeadlessPlatform m_platform;
  test::VanishingFileOpener m_opener{m_platform.files};
  test::FakeAppShell m_shell;
  std::unique_ptr<CSaverApp> m_app;
  std::vector<std::pair<std::string, VxfReadStatus>> m_reports;
};

// A showing takes a tick or two, 2 of hold and 42 of pause; 1000 ticks hold
// many rounds of three designs.
constexpr int kManyRounds = 1000;

TEST_F(VanishingDesignsTest, TheViewerNamesItsOnlyDesignOnceThenCloses) {
  Designs({"a.vxf"});
  // Opened by the check before the window, then for the first showing.
  m_opener.VanishAfter("a.vxf", 2);
  ASSERT_TRUE(Start(Viewer()));
  m_platform.windows.RunTicks(kManyRounds);

  const std::vector<TraceEvent> boxes = OfKind(Kind::kError);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "File not found.\n\na.vxf");
  EXPECT_EQ(Openings("a.vxf"), 3);
  EXPECT_FALSE(m_platform.windows.HasWindow());
  EXPECT_TRUE(m_app->DesignsRanOut());
}

TEST_F(VanishingDesignsTest, TheViewerLeavesOutAVanishedDesignAndShowsTheOthers) {
  Designs({"a.vxf", "b.vxf", "c.vxf"});
  m_opener.VanishAfter("b.vxf", 1);
  ASSERT_TRUE(Start(Viewer()));
  m_platform.windows.RunTicks(kManyRounds);

  const std::vector<TraceEvent> boxes = OfKind(Kind::kError);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "File not found.\n\nb.vxf");
  EXPECT_EQ(Openings("b.vxf"), 2);
  // Both others go on, round after round.
  EXPECT_GE(Openings("a.vxf"), 5);
  EXPECT_GE(Openings("c.vxf"), 5);
  ExpectEveryStartOnAClearedWindow();
  EXPECT_TRUE(m_platform.windows.HasWindow());
  EXPECT_FALSE(m_app->DesignsRanOut());
}

// The designs after the one left out keep their places in the round, and
// every later round shows each of the others once; a few seeds put it at
// different places in its round.
TEST_F(VanishingDesignsTest, TheOthersKeepTheirPlacesInTheRound) {
  const std::vector<std::string> others = {"b.vxf", "c.vxf", "d.vxf", "e.vxf"};
  Designs({"a.vxf", "b.vxf", "c.vxf", "d.vxf", "e.vxf"});
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    m_platform.random.Seed(seed);
    m_opener.opened.clear();
    m_opener.VanishAfter("a.vxf", 0);
    auto* window = new CViewerWnd(m_platform.Services(m_opener));
    ASSERT_TRUE(window->CreateViewer(800, 600));
    m_platform.windows.RunTicks(kManyRounds);
    EXPECT_EQ(window->Settings().fileCount, 4);
    m_platform.windows.DestroyAllWindows();

    std::vector<std::string> shown = m_opener.opened;
    ASSERT_EQ(std::erase(shown, "a.vxf"), 1u);
    ASSERT_GE(shown.size(), 3 * others.size());
    for (size_t round = 0; round + others.size() <= shown.size(); round += others.size()) {
      std::vector<std::string> designs(shown.begin() + static_cast<long>(round),
                                       shown.begin() + static_cast<long>(round + others.size()));
      std::sort(designs.begin(), designs.end());
      EXPECT_EQ(designs, others) << "the round from opening " << round;
    }
  }
}

TEST_F(VanishingDesignsTest, TheDaemonsWindowLeavesOutAVanishedDesignWithoutABox) {
  Designs({"a.vxf", "b.vxf", "c.vxf"});
  m_opener.VanishAfter("c.vxf", 1);
  ASSERT_TRUE(Start(ReadSaverSwitches({"/p", "4242"}), DaemonPolicy()));
  m_platform.windows.RunTicks(kManyRounds);

  EXPECT_TRUE(OfKind(Kind::kError).empty());
  ASSERT_EQ(m_reports.size(), 1u);
  EXPECT_EQ(m_reports[0], std::pair(std::string("c.vxf"), VxfReadStatus::kCannotOpen));
  EXPECT_EQ(Openings("c.vxf"), 2);
  EXPECT_GE(Openings("a.vxf"), 5);
  EXPECT_GE(Openings("b.vxf"), 5);
  ExpectEveryStartOnAClearedWindow();
}

// With none left the window stays, cleared, and nothing more is drawn: no
// logos in every corner, no captions over captions.
TEST_F(VanishingDesignsTest, TheDaemonsWindowWithNoDesignLeftIsClearedAndStaysSo) {
  Designs({"a.vxf"});
  m_opener.VanishAfter("a.vxf", 1);
  ASSERT_TRUE(Start(ReadSaverSwitches({"/p", "4242"}), DaemonPolicy()));
  m_platform.windows.RunTicks(kManyRounds);

  EXPECT_TRUE(OfKind(Kind::kError).empty());
  EXPECT_EQ(m_reports.size(), 1u);
  EXPECT_EQ(Openings("a.vxf"), 2);
  EXPECT_EQ(OfKind(Kind::kLogo).size(), 2u);
  EXPECT_EQ(OfKind(Kind::kCaption).size(), 2u);
  // The last thing done to the window is the clear after the failed start.
  const std::vector<TraceEvent>& events = m_platform.trace.events;
  const auto last = std::find_if(events.rbegin(), events.rend(), [](const TraceEvent& event) {
    return event.kind != Kind::kTick && event.kind != Kind::kFill;
  });
  ASSERT_NE(last, events.rend());
  EXPECT_EQ(last->kind, Kind::kClear);
  EXPECT_TRUE(m_platform.windows.HasWindow());
}

}  // namespace
}  // namespace mirabo
