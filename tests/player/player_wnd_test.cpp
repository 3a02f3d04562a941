/*
 * Drives the player through the headless window system with keys, clicks, ticks and resizes, and
 * checks what comes of it in State, in the status text and in the recorded drawing calls. A
 * position is the number of stitches placed, so 5 means that stitches 0 to 4 are in. Play moves on
 * when RunTicks is called, so a design that is playing stays put between other steps. Tests that
 * look at what one action draws clear the trace just before it.
 */
#include "player/player_wnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "case_names.h"
#include "design/thread_color_table.h"
#include "player/player_layout.h"
#include "player/timeline.h"
#include "player_fixture.h"
#include "saver/saver_texts.h"

namespace mirabo {
namespace {

constexpr uint32_t kEscape = 27;

class PlayerWndTest : public testing::Test {
 protected:
  void SetUp() override { m_platform.files.Add("three.vxf", test::ThreeBlockDesign()); }
  void TearDown() override { m_platform.windows.DestroyAllWindows(); }

  // The reference is good until the window closes, for the player then deletes itself. Tests that
  // close the window with a key stop using the reference from there on.
  CPlayerWnd& Start(const std::vector<std::string>& paths = {"three.vxf"}) {
    CPlayerWnd* player = m_platform.Start(paths);
    EXPECT_NE(player, nullptr);
    return *player;
  }
  HeadlessWindowSystem& Windows() { return m_platform.windows; }
  // The layout the window's client area has at the headless resolution.
  PlayerLayout Layout() const { return LayOutPlayer(640, 480, kStandardLogPixels); }

  test::PlayerPlatform m_platform;
};

// What a user does, and where the player stands after it.
struct PlayerStep {
  const char* name;
  std::function<void(HeadlessWindowSystem&)> act;
  int32_t position;
  // Block of the last stitch placed, counted from 0: position 4 ends with stitch 3 in block 0,
  // position 5 with stitch 4 in block 1.
  int32_t colorBlock;
  int speed;
  bool paused;
};

void Key(HeadlessWindowSystem& windows, NavigationKey key) { windows.PressNavigationKey(0, key); }
void Type(HeadlessWindowSystem& windows, uint32_t character) { windows.TypeCharacter(0, character); }

TEST_F(PlayerWndTest, KeysStepSeekPauseAndChangeTheSpeed) {
  using K = NavigationKey;
  // One player goes through the rows in order, so a row starts where the one above left off. The
  // blocks begin at stitches 0, 4 and 8; page down stops at 5 and 9, with the first stitch of the
  // new colour in place, and then at the end. Seeks short of the end leave the pause as it is,
  // single steps pause, and space at the end starts again from 0.
  const std::vector<PlayerStep> steps = {
      {"space pauses", [](auto& w) { Type(w, ' '); }, 0, 0, kDefaultPlaySpeed, true},
      {"right steps one", [](auto& w) { Key(w, K::kRight); }, 1, 0, kDefaultPlaySpeed, true},
      {"left steps back", [](auto& w) { Key(w, K::kLeft); }, 0, 0, kDefaultPlaySpeed, true},
      {"left stays at the start", [](auto& w) { Key(w, K::kLeft); }, 0, 0, kDefaultPlaySpeed, true},
      {"end is the whole design", [](auto& w) { Key(w, K::kEnd); }, 10, 2, kDefaultPlaySpeed, true},
      {"right stays at the end", [](auto& w) { Key(w, K::kRight); }, 10, 2, kDefaultPlaySpeed, true},
      {"page up: the last change", [](auto& w) { Key(w, K::kPageUp); }, 9, 2, kDefaultPlaySpeed, true},
      {"page up: the one before", [](auto& w) { Key(w, K::kPageUp); }, 5, 1, kDefaultPlaySpeed, true},
      {"page up: the start", [](auto& w) { Key(w, K::kPageUp); }, 0, 0, kDefaultPlaySpeed, true},
      {"page down: the first change", [](auto& w) { Key(w, K::kPageDown); }, 5, 1, kDefaultPlaySpeed, true},
      {"left leaves the block", [](auto& w) { Key(w, K::kLeft); }, 4, 0, kDefaultPlaySpeed, true},
      {"page down: the same change", [](auto& w) { Key(w, K::kPageDown); }, 5, 1, kDefaultPlaySpeed, true},
      {"page down: the next", [](auto& w) { Key(w, K::kPageDown); }, 9, 2, kDefaultPlaySpeed, true},
      {"page down: the end", [](auto& w) { Key(w, K::kPageDown); }, 10, 2, kDefaultPlaySpeed, true},
      {"space at the end plays again", [](auto& w) { Type(w, ' '); }, 0, 0, kDefaultPlaySpeed, false},
      {"a seek keeps playing", [](auto& w) { Key(w, K::kPageDown); }, 5, 1, kDefaultPlaySpeed, false},
      {"home keeps playing", [](auto& w) { Key(w, K::kHome); }, 0, 0, kDefaultPlaySpeed, false},
      {"a step pauses", [](auto& w) { Key(w, K::kRight); }, 1, 0, kDefaultPlaySpeed, true},
      {"plus doubles", [](auto& w) { Type(w, '+'); }, 1, 0, 2 * kDefaultPlaySpeed, true},
      {"equals doubles", [](auto& w) { Type(w, '='); }, 1, 0, 4 * kDefaultPlaySpeed, true},
      {"minus halves", [](auto& w) { Type(w, '-'); }, 1, 0, 2 * kDefaultPlaySpeed, true},
      {"up and down do nothing",
       [](auto& w) {
         Key(w, K::kUp);
         Key(w, K::kDown);
       },
       1, 0, 2 * kDefaultPlaySpeed, true},
      {"space plays on", [](auto& w) { Type(w, ' '); }, 1, 0, 2 * kDefaultPlaySpeed, false},
  };
  CPlayerWnd& player = Start();
  for (const PlayerStep& step : steps) {
    SCOPED_TRACE(step.name);
    step.act(Windows());
    const PlayerState state = player.State();
    EXPECT_EQ(state.position, step.position);
    EXPECT_EQ(state.colorBlock, step.colorBlock);
    EXPECT_EQ(state.speed, step.speed);
    EXPECT_EQ(state.paused, step.paused);
    EXPECT_EQ(state.stitchCount, 10);
    EXPECT_EQ(state.colorBlockCount, 3);
  }
}

TEST_F(PlayerWndTest, TheSpeedStaysWithinItsRangeAndComesBack) {
  CPlayerWnd& player = Start();
  for (int i = 0; i < 20; ++i) Type(Windows(), '+');
  EXPECT_EQ(player.State().speed, kFastestPlaySpeed);
  for (int i = 0; i < 20; ++i) Type(Windows(), '-');
  EXPECT_EQ(player.State().speed, kSlowestPlaySpeed);
  // Counts the doublings from the slowest speed to the default. Landing on it exactly needs the
  // default to be the slowest speed times a power of two.
  for (int speed = kSlowestPlaySpeed; speed < kDefaultPlaySpeed; speed *= 2) Type(Windows(), '+');
  EXPECT_EQ(player.State().speed, kDefaultPlaySpeed);
}

// Ticks place the stitches due at the speed, and play stops at the end.
TEST_F(PlayerWndTest, PlaysAtItsSpeedAndPausesAtTheEnd) {
  CPlayerWnd& player = Start();
  Windows().RunTicks(1);
  EXPECT_EQ(player.State().position, kDefaultPlaySpeed * kPlayerTickMs / 1000);
  Windows().RunTicks(1);
  EXPECT_EQ(player.State().position, 2 * kDefaultPlaySpeed * kPlayerTickMs / 1000);
  EXPECT_FALSE(player.State().paused);
  // However many stitches are due by now, the position stops at the design's 10 and the player
  // pauses itself.
  Windows().RunTicks(5);
  EXPECT_EQ(player.State().position, 10);
  EXPECT_TRUE(player.State().paused);
  // The text counts colours from 1, while State counts them from 0.
  EXPECT_EQ(player.StatusText(), "stitch 10 of 10   colour 3 of 3   160 stitches/s   paused");
}

// At the top speed a tick adds only the lines of its own stitches (a line
// that repeats the one just drawn is left out), and a seek forward only
// those it passes over.
TEST_F(PlayerWndTest, ATickDrawsOnlyItsNewStitches) {
  // Colour changes, jumps and the end take up points as well as stitches do. CrossingDesign adds
  // two changes, a jump and an end, and these four fit into the ten points kept free.
  m_platform.files.Add("crossing.vxf", test::CrossingDesign(kPointCapacity - 10));
  CPlayerWnd& player = Start({"crossing.vxf"});
  while (player.State().speed < kFastestPlaySpeed) player.ChangeSpeed(true);
  PlayedDesign design;
  std::vector<CStitchPoint> raw(kPointCapacity);
  ASSERT_EQ(ReadPlayedDesign(m_platform.files, "crossing.vxf", raw.data(), design), VxfReadStatus::kOk);
  // The number of lines needed to go from position `from` to position `to`, which places the
  // stitches from `from` to `to` - 1. Stitch 0 has no stitch before it to be joined to, and joined
  // holds 0 or 1, so the sum is the count.
  auto linesTo = [&design](int32_t from, int32_t to) {
    size_t lines = 0;
    for (int32_t i = std::max(from, 1); i < to; ++i) lines += design.joined[static_cast<size_t>(i)];
    return lines;
  };
  for (int tick = 0; tick < 3; ++tick) {
    const int32_t before = player.State().position;
    m_platform.trace.events.clear();
    Windows().RunTicks(1);
    const int32_t after = player.State().position;
    EXPECT_NEAR(after - before, kFastestPlaySpeed * kPlayerTickMs / 1000.0, 1.0);
    const size_t lines = m_platform.trace.OfKind(TraceEvent::Kind::kLine).size();
    // The lower bound catches a tick that draws nothing, the upper one a tick that draws the whole
    // picture again. Repeated lines are left out, hence no exact count.
    EXPECT_GT(lines, 0u) << tick;
    EXPECT_LE(lines, linesTo(before, after)) << tick;
  }
  const int32_t before = player.State().position;
  m_platform.trace.events.clear();
  Key(Windows(), NavigationKey::kEnd);
  EXPECT_LE(m_platform.trace.OfKind(TraceEvent::Kind::kLine).size(), linesTo(before, design.StitchCount()));
}

TEST_F(PlayerWndTest, TheStatusLineSaysWhereItStands) {
  CPlayerWnd& player = Start();
  EXPECT_EQ(player.StatusText(), "stitch 0 of 10   colour 1 of 3   160 stitches/s");
  Key(Windows(), NavigationKey::kPageDown);
  Type(Windows(), '-');
  EXPECT_EQ(player.StatusText(), "stitch 5 of 10   colour 2 of 3   80 stitches/s");
  Type(Windows(), ' ');
  EXPECT_EQ(player.StatusText(), "stitch 5 of 10   colour 2 of 3   80 stitches/s   paused");
  // What the window shows is that text, in the status row.
  const std::vector<TraceEvent> texts = m_platform.trace.OfKind(TraceEvent::Kind::kCaption);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back().text, player.StatusText());
  // values[1] is the y the text is drawn at, which has to fall inside the status row.
  EXPECT_GE(texts.back().values[1], Layout().status.top);
  EXPECT_LT(texts.back().values[1], Layout().status.bottom);
}

TEST_F(PlayerWndTest, TheTimelineHasABlockOfEachColourAsLongAsItsStitches) {
  PlayedDesign design;
  std::vector<CStitchPoint> raw(kPointCapacity);
  ASSERT_EQ(ReadPlayedDesign(m_platform.files, "three.vxf", raw.data(), design), VxfReadStatus::kOk);
  const CThreadColorTable table;
  const Rect bar{12, 400, 112, 410};
  const std::vector<TimelineSegment> segments = TimelineSegments(design.blocks, design.StitchCount(), bar);
  ASSERT_EQ(segments.size(), 3u);
  // Of 100 pixels, 4 stitches in 10 take 40 and 2 take 20. A segment begins where the one before
  // it ends, so no gap shows between them.
  const int expected[][2] = {{12, 52}, {52, 92}, {92, 112}};
  const int threads[] = {5, 12, 22};
  for (size_t i = 0; i < segments.size(); ++i) {
    EXPECT_EQ(segments[i].left, expected[i][0]) << i;
    EXPECT_EQ(segments[i].right, expected[i][1]) << i;
    EXPECT_EQ(segments[i].color, table.LookupThreadColor(threads[i])) << i;
  }
}

// The window draws the segments, a dark tick where each later block begins,
// and the marker at the position.
TEST_F(PlayerWndTest, TheTimelineIsDrawnWithItsTicksAndMarker) {
  Start();
  m_platform.trace.events.clear();
  Key(Windows(), NavigationKey::kPageDown);  // to 5 of 10
  const Rect bar = Layout().timeline;
  const std::vector<TimelineSegment> segments = TimelineSegments(
      std::vector<ColorBlock>{{0, 4, 0}, {4, 4, 0}, {8, 2, 0}}, 10, bar);
  std::vector<int> ticks;
  std::vector<int> markers;
  std::vector<std::pair<int, int>> coloured;
  for (const TraceEvent& event : m_platform.trace.OfKind(TraceEvent::Kind::kFill)) {
    // Fills hold x, y and width, and the width tells the marks apart: a tick is 1 wide, the marker
    // 2. The marker starts one pixel left of its position, hence the + 1.
    if (event.color == kTimelineMarkColor && event.values[2] == 1) ticks.push_back(event.values[0]);
    if (event.color == kTimelineMarkColor && event.values[2] == 2) markers.push_back(event.values[0] + 1);
    // Once the mark and background colours are set aside, the fills that start at the bar's top
    // are the segments, kept here as left and right edges.
    if (event.color != kTimelineMarkColor && event.color != kBackgroundColor && event.values[1] == bar.top) {
      coloured.push_back({event.values[0], event.values[0] + event.values[2]});
    }
  }
  EXPECT_EQ(ticks, (std::vector<int>{segments[1].left, segments[2].left}));
  EXPECT_EQ(markers, (std::vector<int>{TimelineX(5, 10, bar)}));
  EXPECT_EQ(coloured, (std::vector<std::pair<int, int>>{{segments[0].left, segments[0].right},
                                                         {segments[1].left, segments[1].right},
                                                         {segments[2].left, segments[2].right}}));
}

TEST_F(PlayerWndTest, AClickOnTheTimelineSeeksAndADragFollows) {
  CPlayerWnd& player = Start();
  const Rect bar = Layout().timeline;
  const int y = bar.top + 1;
  struct Case {
    const char* name;
    std::function<void(HeadlessWindowSystem&)> act;
    int32_t position;
    bool paused;  // seeking keeps it playing, except to the end
  };
  // One drag runs through several rows, so their order matters. A press on the bar starts a drag,
  // which follows x whatever the y and stops at the bar's ends; the release seeks once more and
  // ends it. A press above the bar starts none, so the move after it changes nothing. Reaching 10
  // pauses the player, and it stays paused.
  const std::vector<Case> cases = {
      {"a click at the middle", [&](auto& w) { w.PressLeftButton(0, bar.left + bar.Width() / 2, y); }, 5, false},
      {"a move while held", [&](auto& w) { w.MovePointer(0, TimelineX(8, 10, bar), y + 200); }, 8, false},
      {"held beyond the left end", [&](auto& w) { w.MovePointer(0, -50, y); }, 0, false},
      {"released where it ends", [&](auto& w) { w.ReleaseLeftButton(0, TimelineX(3, 10, bar), y); }, 3, false},
      {"a move once released", [&](auto& w) { w.MovePointer(0, bar.left, y); }, 3, false},
      {"a click above the timeline", [&](auto& w) { w.PressLeftButton(0, bar.left, bar.top - 40); }, 3, false},
      {"a move after that click", [&](auto& w) { w.MovePointer(0, bar.right, y); }, 3, false},
      {"a click on its right end", [&](auto& w) { w.PressLeftButton(0, bar.right - 1, y); }, 10, true},
      {"held beyond the right end", [&](auto& w) { w.MovePointer(0, bar.right + 50, y); }, 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.act(Windows());
    EXPECT_EQ(player.State().position, c.position);
    EXPECT_EQ(player.State().paused, c.paused);
  }
}

TEST_F(PlayerWndTest, TheNeedleHoldsStillWhileDragged) {
  CPlayerWnd& player = Start();
  const Rect bar = Layout().timeline;
  Windows().PressLeftButton(0, TimelineX(2, 10, bar), bar.top);
  // Ticks go on while the button is held but place no stitches; otherwise the needle would run
  // away from the pointer.
  Windows().RunTicks(3);
  EXPECT_EQ(player.State().position, 2);
  Windows().ReleaseLeftButton(0, TimelineX(2, 10, bar), bar.top);
  Windows().RunTicks(1);
  EXPECT_GT(player.State().position, 2);
}

TEST(TimelinePositionTest, FindsThePositionNearestToX) {
  const Rect bar{10, 0, 110, 10};
  struct Case {
    int x;
    int32_t stitchCount;
    int32_t position;
  };
  // The bar is 100 pixels wide, so with 10 stitches one takes 10 pixels: x 14 is 0.4 of a stitch
  // in and gives 0, x 15 is half of one and rounds up to 1. An x outside the bar gives the nearer
  // end, and a design without stitches gives 0.
  const Case cases[] = {{10, 10, 0},  {14, 10, 0},  {15, 10, 1},  {110, 10, 10}, {0, 10, 0},
                        {500, 10, 10}, {60, 64000, 32000}, {60, 0, 0}, {11, 3, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(TimelinePosition(c.x, c.stitchCount, bar), c.position) << c.x << " of " << c.stitchCount;
    if (c.stitchCount > 0) {
      // The way back gives the same position if that position falls on a pixel. With 64000
      // stitches a pixel stands for 640 of them, and 32000 returns because it lies exactly at x
      // 60.
      EXPECT_EQ(TimelinePosition(TimelineX(c.position, c.stitchCount, bar), c.stitchCount, bar), c.position);
    }
  }
}

// The saver's thickness setting, within the range its page offers.
TEST_F(PlayerWndTest, LinesAreAsThickAsTheSaversSetting) {
  // The width is the setting plus 1, with the setting held within 0 to 2: 40 counts as 2 and gives
  // 3, -5 counts as 0 and gives 1. Without a setting the width is 2.
  const struct {
    const char* profile;
    int width;
  } cases[] = {{"", 2}, {"[Config]\nPenSize=0\n", 1}, {"[Config]\nPenSize=2\n", 3}, {"[Config]\nPenSize=40\n", 3},
               {"[Config]\nPenSize=-5\n", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.profile);
    m_platform.profile = IniProfile::FromText(c.profile);
    m_platform.trace.events.clear();
    Start();
    Key(Windows(), NavigationKey::kEnd);
    const std::vector<TraceEvent> lines = m_platform.trace.OfKind(TraceEvent::Kind::kLine);
    ASSERT_FALSE(lines.empty());
    for (const TraceEvent& line : lines) EXPECT_EQ(line.values[4], c.width);
    // The next case types into window 0, which has to be its own player's, so this one goes first.
    Windows().DestroyAllWindows();
  }
}

TEST_F(PlayerWndTest, ADesignWithoutStitchesHasNothingToPlay) {
  // Two jumps and the end: a readable file that places no stitch, so there is no colour block
  // either and the text says 0 of 0.
  m_platform.files.Add("jumps.vxf", test::VxfFile({0x80, 0x02, 5, 5, 0x80, 0x02, 3, 3, 0x80, 0x10}));
  CPlayerWnd& player = Start({"jumps.vxf"});
  EXPECT_EQ(player.StatusText(), "stitch 0 of 0   colour 0 of 0   160 stitches/s");
  Windows().RunTicks(10);
  Key(Windows(), NavigationKey::kPageDown);
  Key(Windows(), NavigationKey::kRight);
  Windows().PressLeftButton(0, 320, Layout().timeline.top);
  // Without stitches, position 0 is also the end, so the player comes to rest there, paused.
  EXPECT_EQ(player.StatusText(), "stitch 0 of 0   colour 0 of 0   160 stitches/s   paused");
  EXPECT_TRUE(m_platform.trace.OfKind(TraceEvent::Kind::kLine).empty());
}

TEST_F(PlayerWndTest, TheTitleNamesTheDesign) {
  Start();
  EXPECT_EQ(Windows().Title(0), "MiraboKun \u2014 three.vxf");
}

TEST_F(PlayerWndTest, NAndPGoThroughTheDesignsAndWrap) {
  m_platform.files.Add("dir/two.vxf", test::VxfFile({1, 1, 2, 2, 0x80, 0x10}, {1}));
  CPlayerWnd& player = Start({"three.vxf", "dir/two.vxf"});
  // Leaves the first design paused at its end, so the checks below show that a switch of design
  // resets both.
  Key(Windows(), NavigationKey::kEnd);
  struct Case {
    uint32_t key;
    const char* title;
    int32_t stitchCount;
  };
  const Case cases[] = {{'n', "two.vxf", 2}, {'n', "three.vxf", 10}, {'p', "two.vxf", 2}, {'P', "three.vxf", 10},
                        {'N', "two.vxf", 2}};
  for (const Case& c : cases) {
    Type(Windows(), c.key);
    EXPECT_EQ(Windows().Title(0), std::string("MiraboKun \u2014 ") + c.title) << c.key;
    const PlayerState state = player.State();
    EXPECT_EQ(state.stitchCount, c.stitchCount);
    EXPECT_EQ(state.fileCount, 2);
    // Each design starts from its beginning, playing.
    EXPECT_EQ(state.position, 0);
    EXPECT_FALSE(state.paused);
  }
  // The path keeps its directory, which the title leaves out.
  EXPECT_EQ(player.DesignPath(), "dir/two.vxf");
}

TEST_F(PlayerWndTest, AnUnreadableDesignIsToldOnceWithItsReasonAndLeftOut) {
  m_platform.files.Add("short.vxf", std::vector<uint8_t>(20, 0));
  std::vector<std::pair<std::string, VxfReadStatus>> told;
  // Made by hand rather than with Start: the reporter has to be in place before CreatePlayer,
  // which already meets short.vxf and has to pass on to three.vxf.
  CPlayerWnd* player = new CPlayerWnd(m_platform.Services(), {"short.vxf", "three.vxf", "gone.vxf"});
  player->ReportUnreadableDesignsTo([&told](const std::string& path, VxfReadStatus status) {
    told.emplace_back(path, status);
  });
  ASSERT_TRUE(player->CreatePlayer(640, 480));
  EXPECT_EQ(player->DesignPath(), "three.vxf");
  // The keys n, p, n, p: enough moves to come past an unreadable design again if it stayed in the
  // list.
  for (int i = 0; i < 4; ++i) Type(Windows(), i % 2 ? 'p' : 'n');
  EXPECT_EQ(told, (std::vector<std::pair<std::string, VxfReadStatus>>{
                      {"short.vxf", VxfReadStatus::kTruncatedHeader}, {"gone.vxf", VxfReadStatus::kCannotOpen}}));
  EXPECT_EQ(player->State().fileCount, 1);
  EXPECT_EQ(player->DesignPath(), "three.vxf");
  EXPECT_TRUE(m_platform.trace.OfKind(TraceEvent::Kind::kError).empty());
  EXPECT_FALSE(Windows().CloseRequested(0));
}

TEST_F(PlayerWndTest, WithoutAReporterABoxNamesTheDesignAndTheReason) {
  Start({"gone.vxf", "three.vxf"});
  const std::vector<TraceEvent> boxes = m_platform.trace.OfKind(TraceEvent::Kind::kError);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, std::string(kMissingFileHeading) + "gone.vxf\n\n" +
                               DescribeVxfReadStatus(VxfReadStatus::kCannotOpen));
}

// The design goes while the player runs: it is told when the player comes back to it.
TEST_F(PlayerWndTest, WhenNoDesignIsLeftTheWindowClosesAndSaysSo) {
  m_platform.files.Add("two.vxf", test::VxfFile({1, 1, 2, 2, 0x80, 0x10}, {1}));
  Start({"two.vxf", "three.vxf"});
  EXPECT_EQ(m_platform.noDesignsLeft, 0);
  // Adding a name again replaces its bytes, and an empty file is refused when it is read.
  m_platform.files.Add("three.vxf", {});
  m_platform.files.Add("two.vxf", {});
  // The player tries three.vxf and drops it, then comes round to two.vxf, which is read again and
  // dropped as well: two boxes, then a single call to say that no design is left.
  Type(Windows(), 'n');
  EXPECT_EQ(m_platform.noDesignsLeft, 1);
  EXPECT_FALSE(Windows().HasWindow());
  EXPECT_EQ(m_platform.trace.OfKind(TraceEvent::Kind::kError).size(), 2u);
}

TEST_F(PlayerWndTest, NoReadableDesignAtAllClosesAtOnce) {
  Start({"gone.vxf"});
  EXPECT_EQ(m_platform.noDesignsLeft, 1);
  EXPECT_TRUE(Windows().CloseRequested(0));
}

TEST_F(PlayerWndTest, FAndTheClosingKeys) {
  CPlayerWnd& player = Start();
  Type(Windows(), 'f');
  EXPECT_TRUE(Windows().FullScreen(0));
  EXPECT_TRUE(player.State().fullScreen);
  // The headless screen is 1024 x 768; leaving full screen brings back the earlier size and place.
  EXPECT_EQ(Windows().WindowRect(0), (Rect{0, 0, 1024, 768}));
  Type(Windows(), 'F');
  EXPECT_FALSE(Windows().FullScreen(0));
  EXPECT_EQ(Windows().WindowRect(0), (Rect{0, 0, 640, 480}));
  for (uint32_t key : {uint32_t{'q'}, uint32_t{'Q'}, kEscape}) {
    // The first key closes the window opened above, so the later ones need a window of their own.
    // The reference `player` no longer refers to a live player by then.
    if (!Windows().HasWindow()) Start();
    Type(Windows(), key);
    EXPECT_FALSE(Windows().HasWindow()) << key;
  }
}

// A new size lays the picture out anew, drawn at once to where it stood.
TEST_F(PlayerWndTest, AResizeDrawsThePictureAgainToThePosition) {
  CPlayerWnd& player = Start();
  Key(Windows(), NavigationKey::kPageDown);
  Windows().ResizeWindow(0, 400, 300);
  // Cleared between the resize and the paint, so that the lines counted are those of the one
  // redraw.
  m_platform.trace.events.clear();
  Windows().PaintIfInvalid();
  EXPECT_EQ(player.State().position, 5);
  // The lines to stitches 1, 2 and 3 (4 follows a colour change), within the new picture.
  const std::vector<TraceEvent> lines = m_platform.trace.OfKind(TraceEvent::Kind::kLine);
  ASSERT_EQ(lines.size(), 3u);
  const Rect picture = LayOutPlayer(400, 300, kStandardLogPixels).picture;
  for (const TraceEvent& line : lines) {
    // values holds the x and y of one end and then of the other, so `end` is 0 or 2.
    for (int end = 0; end < 4; end += 2) {
      EXPECT_GE(line.values[end], picture.left);
      EXPECT_LE(line.values[end], picture.right);
      EXPECT_GE(line.values[end + 1], picture.top);
      EXPECT_LE(line.values[end + 1], picture.bottom);
    }
  }
}

}  // namespace
}  // namespace mirabo
