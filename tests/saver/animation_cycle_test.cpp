// The timer-driven cycle run tick by tick on the headless platform: states and
// timing, the two shuffles, the order of random draws and the skipped designs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "case_names.h"
#include "headless_platform_fixture.h"
#include "reference_rand.h"
#include "saver/stitch_wnd.h"
#include "vxf_fixture.h"

namespace mirabo {
namespace {

using Kind = TraceEvent::Kind;

// Thread colours in palette-relative form, written out from the thread table.
constexpr COLORREF kThread4Orange = 0x020066FF;
constexpr COLORREF kThread12Blue = 0x02842F0B;
constexpr COLORREF kThread10Red = 0x020000FF;

const char* const kMissingHeading = "ファイルが見つかりません\n\n";
const char* const kNotADesignHeading = "Not a design file.\n\n";

// `count` stitch points 10 units apart in a row, then the end code.
std::vector<uint8_t> RowOfStitches(int count, std::vector<int32_t> threads = {4}) {
  VxfFileImage image;
  image.threads = std::move(threads);
  image.stream = {0, 0};
  for (int i = 1; i < count; ++i) image.stream.insert(image.stream.end(), {10, 0});
  image.stream.insert(image.stream.end(), {0x80, 0x10});
  image.stitchCount = count;
  return EncodeVxf(image);
}

// Two stitch points on one spot: a box of no extent, which no angle changes,
// so the design lands exactly on the placement's targets. With three or more
// points per tick it completes in its starting tick.
std::vector<uint8_t> Dot(int32_t thread) { return test::VxfFile({5, 5, 0, 0, 0x80, 0x10}, {thread}); }

std::vector<uint8_t> WithoutEndCode(std::vector<uint8_t> bytes) {
  bytes.resize(bytes.size() - 2);
  return bytes;
}

// Opens from memory and remembers which paths were asked for.
class LoggingOpener : public FileOpener {
 public:
  explicit LoggingOpener(FileOpener& inner) : m_inner(inner) {}
  std::unique_ptr<InputFile> OpenForReading(const std::string& path) override {
    opened.push_back(path);
    return m_inner.OpenForReading(path);
  }
  std::vector<std::string> opened;

 private:
  FileOpener& m_inner;
};

class AnimationCycleTest : public testing::Test {
 protected:
  void TearDown() override { m_platform.windows.DestroyAllWindows(); }

  // Creates the saver window on the 1024 x 768 screen: full screen, or a
  // preview `previewWidth` wide.
  CStitchWnd& Start(const std::string& ini, int previewWidth = 0) {
    m_platform.profile = IniProfile::FromText(ini);
    m_wnd = std::make_unique<CStitchWnd>(false, m_platform.Services(m_opener));
    const Rect rect = previewWidth > 0 ? Rect{0, 0, previewWidth, previewWidth * 768 / 1024} : Rect{0, 0, 1024, 768};
    EXPECT_TRUE(m_wnd->Create(previewWidth > 0 ? kWindowChild : kWindowPopup, rect, 0));
    return *m_wnd;
  }

  void Run(int ticks) { m_platform.windows.RunTicks(ticks); }

  // The events of every tick; [0] holds what happened before the first.
  std::vector<std::vector<TraceEvent>> ByTick() const {
    std::vector<std::vector<TraceEvent>> ticks(1);
    for (const TraceEvent& event : m_platform.trace.events) {
      if (event.kind == Kind::kTick) {
        ticks.emplace_back();
      } else {
        ticks.back().push_back(event);
      }
    }
    return ticks;
  }

  static std::vector<TraceEvent> OfKind(const std::vector<TraceEvent>& events, Kind kind) {
    std::vector<TraceEvent> found;
    for (const TraceEvent& event : events) {
      if (event.kind == kind) found.push_back(event);
    }
    return found;
  }

  // The numbers of the ticks with at least one event of `kind`.
  std::vector<int> TicksWith(Kind kind) const {
    const auto ticks = ByTick();
    std::vector<int> numbers;
    for (size_t k = 1; k < ticks.size(); ++k) {
      if (!OfKind(ticks[k], kind).empty()) numbers.push_back(static_cast<int>(k));
    }
    return numbers;
  }

  test::HeadlessPlatform m_platform;
  LoggingOpener m_opener{m_platform.files};
  std::unique_ptr<CStitchWnd> m_wnd;
};

// Every number from `first` on, `count` of them.
std::vector<int> Range(int first, int count) {
  std::vector<int> numbers;
  for (int i = 0; i < count; ++i) numbers.push_back(first + i);
  return numbers;
}

struct TimingCase {
  const char* label;
  int holdTime;
  int previewWidth;
  int ticks;
  std::vector<int> starts;
  std::vector<int> clears;

  friend void PrintTo(const TimingCase& c, std::ostream* out) { *out << c.label; }
};

class CycleTimingTest : public AnimationCycleTest, public testing::WithParamInterface<TimingCase> {};

// Eight stitch points at three per tick take 3 drawing ticks (N); full screen
// the next start is N + HoldTime + 42 ticks later, with the clear on the tick
// before it; in the preview N + HoldTime later, cleared by the last hold tick.
TEST_P(CycleTimingTest, StartsAndClearsComeOnTime) {
  const TimingCase& c = GetParam();
  m_platform.files.Add("row.vxf", RowOfStitches(8));
  Start("[Config]\nHoldTime=" + std::to_string(c.holdTime) + "\n[Display File List]\nFile01=row.vxf\n",
        c.previewWidth);
  Run(c.ticks);

  EXPECT_EQ(TicksWith(Kind::kCaption), c.starts);
  EXPECT_EQ(TicksWith(Kind::kLogo), c.previewWidth > 0 ? std::vector<int>{} : c.starts);
  EXPECT_EQ(TicksWith(Kind::kClear), c.clears);
  std::vector<int> drawing;
  for (int start : c.starts) {
    for (int tick : Range(start, 3)) {
      if (tick <= c.ticks) drawing.push_back(tick);
    }
  }
  EXPECT_EQ(TicksWith(Kind::kLine), drawing);
  // Every clear is followed by the erase, which fills the window.
  const auto ticks = ByTick();
  for (int clear : c.clears) EXPECT_EQ(OfKind(ticks[clear], Kind::kFill).size(), 1u) << "tick " << clear;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, CycleTimingTest,
    testing::Values(TimingCase{"FullScreenDefaultHold", 100, 0, 150, {1, 146}, {145}},
                    TimingCase{"FullScreenShortHold", 5, 0, 60, {1, 51}, {50}},
                    TimingCase{"PreviewShortHold", 5, 200, 20, {1, 9, 17}, {8, 16}},
                    TimingCase{"FullScreenNoHold", 0, 0, 12, {1, 4, 7, 10}, {}},
                    TimingCase{"PreviewNoHold", 0, 200, 12, {1, 4, 7, 10}, {}}),
    test::LabelName());

TEST_F(AnimationCycleTest, PauseCountsDownFrom255AndClearsBelow130) {
  m_platform.files.Add("row.vxf", RowOfStitches(8));
  Start("[Config]\nHoldTime=2\n[Display File List]\nFile01=row.vxf\n");
  Run(5);  // three drawing ticks and two of hold
  EXPECT_EQ(m_wnd->Progress().pauseLevel, 255);
  for (int tick = 1; tick <= 41; ++tick) {
    Run(1);
    ASSERT_EQ(m_wnd->Progress().pauseLevel, 255 - 3 * tick);
  }
  EXPECT_EQ(m_wnd->Progress().pauseLevel, 132);
  Run(1);
  EXPECT_EQ(m_wnd->Progress().pauseLevel, 0);
  EXPECT_EQ(TicksWith(Kind::kClear), std::vector<int>{47});
}

struct QuickDesignCase {
  int drawStepCode;
  int clearTick;  // the one tick of hold

  friend void PrintTo(const QuickDesignCase& c, std::ostream* out) {
    *out << "DrawStepCode" << c.drawStepCode << "HoldsOnTick" << c.clearTick;
  }
};

class QuickDesignTest : public AnimationCycleTest, public testing::WithParamInterface<QuickDesignCase> {};

// Three stitch points: the end is seen one point ahead of the last, so three
// or five per tick finish in the starting tick and the hold runs on the next.
TEST_P(QuickDesignTest, ThreeStitchPointsCompleteInTheStartingTick) {
  m_platform.files.Add("three.vxf", RowOfStitches(3));
  Start("[Config]\nHoldTime=1\nDrawStep=" + std::to_string(GetParam().drawStepCode) +
            "\n[Display File List]\nFile01=three.vxf\n",
        200);
  Run(GetParam().clearTick + 1);
  EXPECT_EQ(TicksWith(Kind::kClear), std::vector<int>{GetParam().clearTick});
  EXPECT_EQ(TicksWith(Kind::kCaption), (std::vector<int>{1, GetParam().clearTick + 1}));
  EXPECT_EQ(m_platform.trace.OfKind(Kind::kLine).size(), 4u);  // two segments per showing
}

INSTANTIATE_TEST_SUITE_P(DrawSteps, QuickDesignTest,
                         testing::Values(QuickDesignCase{1, 3}, QuickDesignCase{2, 2}, QuickDesignCase{3, 2}),
                         testing::PrintToStringParamName());

TEST_F(AnimationCycleTest, EachShowingRereadsAndStartsWithTheFirstColour) {
  // Two stitch points, a change to the second thread, two more.
  m_platform.files.Add("two.vxf", test::VxfFile({0, 0, 10, 0, 0x80, 0x01, 0, 10, 10, 0, 10, 0, 0x80, 0x10}, {4, 12}));
  Start("[Config]\nHoldTime=0\n[Display File List]\nFile01=two.vxf\n");
  Run(6);

  EXPECT_EQ(m_opener.opened, std::vector<std::string>(3, "two.vxf"));
  EXPECT_EQ(TicksWith(Kind::kCaption), (std::vector<int>{1, 3, 5}));
  std::vector<COLORREF> colors;
  for (const TraceEvent& line : m_platform.trace.OfKind(Kind::kLine)) colors.push_back(line.color);
  EXPECT_EQ(colors, (std::vector<COLORREF>{kThread4Orange, kThread12Blue, kThread4Orange, kThread12Blue,
                                           kThread4Orange, kThread12Blue}));
}

// Where the logo of a corner code goes on the 1024 x 768 screen.
std::pair<int, int> LogoAt(int corner) {
  switch (corner) {
    case 1: return {844, 10};
    case 2: return {844, 654};
    case 3: return {10, 654};
    default: return {10, 10};
  }
}

// A random order of 0 .. count - 1 by redrawing repeats.
void ReferenceShuffle(test::ReferenceRand& reference, int count, int* order) {
  for (int filled = 0; filled < count;) {
    const int candidate = reference.Next() % count;
    if (std::find(order, order + filled, candidate) == order + filled) order[filled++] = candidate;
  }
}

struct DrawOrderCase {
  const char* label;
  int rotation;
  int previewWidth;
  int fileCount;
  uint32_t seed;

  friend void PrintTo(const DrawOrderCase& c, std::ostream* out) { *out << c.label; }
};

class RandomDrawOrderTest : public AnimationCycleTest, public testing::WithParamInterface<DrawOrderCase> {};

// At every start: the caption, the corner shuffle when one is due (full
// screen), the play-list shuffle when one is due, the angle unless Rotation is
// 0, then x and y. Each file is a dot in its own colour, so every start shows
// its file and where it was placed.
TEST_P(RandomDrawOrderTest, EveryStartDrawsInTheSameOrder) {
  const DrawOrderCase& c = GetParam();
  const std::string names[] = {"a.vxf", "b.vxf", "c.vxf"};
  const COLORREF colors[] = {kThread4Orange, kThread12Blue, kThread10Red};
  const int32_t threads[] = {4, 12, 10};
  std::string ini = "[Config]\nHoldTime=0\nReduction=100\nRotation=" + std::to_string(c.rotation) +
                    "\n[Display File List]\n";
  for (int i = 0; i < c.fileCount; ++i) {
    m_platform.files.Add(names[i], Dot(threads[i]));
    ini += "File0" + std::to_string(i + 1) + "=" + names[i] + "\n";
  }
  m_platform.random.Seed(c.seed);
  Start(ini, c.previewWidth);
  constexpr int kStarts = 13;  // three full rounds of the corners and one more
  Run(kStarts);

  test::ReferenceRand reference{c.seed};
  const bool preview = c.previewWidth > 0;
  const double scale = preview ? c.previewWidth / 1024.0 : 1.0;
  int corners[4] = {};
  int cornerCount = 0;
  int playList[3] = {};
  int playPos = c.fileCount - 1;
  const auto ticks = ByTick();
  ASSERT_EQ(ticks.size(), static_cast<size_t>(kStarts + 1));
  for (int start = 1; start <= kStarts; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    const std::vector<TraceEvent>& events = ticks[start];

    const int captionX = reference.Next() % 724 / 10 * 10;
    const auto captions = OfKind(events, Kind::kCaption);
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0].values[0], captionX);
    EXPECT_EQ(captions[0].values[1], 738);

    const auto logos = OfKind(events, Kind::kLogo);
    if (preview) {
      EXPECT_TRUE(logos.empty());
    } else {
      if (cornerCount == 0) ReferenceShuffle(reference, 4, corners);
      const auto [logoX, logoY] = LogoAt(corners[cornerCount]);
      cornerCount = (cornerCount + 1) % 4;
      ASSERT_EQ(logos.size(), 1u);
      EXPECT_EQ(logos[0].values[0], logoX);
      EXPECT_EQ(logos[0].values[1], logoY);
    }

    if (playPos == c.fileCount - 1) {
      ReferenceShuffle(reference, c.fileCount, playList);
      playPos = 0;
    } else {
      ++playPos;
    }
    const int file = playList[playPos];
    EXPECT_EQ(m_opener.opened.at(start - 1), names[file]);

    if (c.rotation != 0) reference.Next();
    const int x = static_cast<int>(reference.Next() % 1024 * scale);
    const int y = static_cast<int>(reference.Next() % 768 * scale);
    const auto lines = OfKind(events, Kind::kLine);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(*FormatTraceEvent(lines[0]), *FormatTraceEvent([&] {
      TraceEvent line;
      line.kind = Kind::kLine;
      line.values[0] = line.values[2] = x;
      line.values[1] = line.values[3] = y;
      line.values[4] = preview ? 1 : 2;
      line.color = colors[file];
      return line;
    }()));
  }
  // Nothing else took a number.
  EXPECT_EQ(m_platform.random.Rand(), reference.Next());
}

INSTANTIATE_TEST_SUITE_P(
    Settings, RandomDrawOrderTest,
    testing::Values(DrawOrderCase{"TurnedFullScreenTwoFiles", 1, 0, 2, 99},
                    DrawOrderCase{"UnturnedFullScreenThreeFiles", 0, 0, 3, 4711},
                    DrawOrderCase{"TurnedPreviewOneFile", 3, 200, 1, 31337},
                    DrawOrderCase{"UnturnedPreviewThreeFiles", 0, 152, 3, 8}),
    test::LabelName());

TEST_F(AnimationCycleTest, EveryFourFullScreenStartsUseEachCornerOnce) {
  m_platform.files.Add("dot.vxf", Dot(4));
  m_platform.random.Seed(3);
  Start("[Config]\nHoldTime=0\n[Display File List]\nFile01=dot.vxf\n");
  Run(16);
  const auto logos = m_platform.trace.OfKind(Kind::kLogo);
  ASSERT_EQ(logos.size(), 16u);
  using Position = std::pair<int, int>;
  const std::set<Position> allCorners = {{10, 10}, {844, 10}, {844, 654}, {10, 654}};
  std::set<std::vector<Position>> orders;
  for (size_t round = 0; round < 4; ++round) {
    std::vector<Position> order;
    for (size_t i = 4 * round; i < 4 * round + 4; ++i) order.emplace_back(logos[i].values[0], logos[i].values[1]);
    const std::set<Position> used(order.begin(), order.end());
    EXPECT_EQ(used, allCorners) << "round " << round;
    orders.insert(order);
  }
  EXPECT_GT(orders.size(), 1u) << "the fifth start shuffles the corners anew";
}

TEST_F(AnimationCycleTest, TwoFilesAreEachShownOncePerPass) {
  m_platform.files.Add("a.vxf", Dot(4));
  m_platform.files.Add("b.vxf", Dot(12));
  m_platform.random.Seed(17);
  Start("[Config]\nHoldTime=0\n[Display File List]\nFile01=a.vxf\nFile02=b.vxf\n");
  Run(20);
  const std::vector<std::string>& opened = m_opener.opened;
  ASSERT_EQ(opened.size(), 20u);
  bool sameFileTwiceInARow = false;
  for (size_t pass = 0; pass < 10; ++pass) {
    EXPECT_NE(opened[2 * pass], opened[2 * pass + 1]) << "pass " << pass;
    if (pass > 0 && opened[2 * pass] == opened[2 * pass - 1]) sameFileTwiceInARow = true;
  }
  // A new order may begin with the file that ended the last one.
  EXPECT_TRUE(sameFileTwiceInARow);
}

struct SkippedFileCase {
  const char* label;
  std::string path;
  std::optional<std::vector<uint8_t>> bytes;  // none: no such file
  const char* heading;

  friend void PrintTo(const SkippedFileCase& c, std::ostream* out) { *out << c.label; }
};

class SkippedFileTest : public AnimationCycleTest, public testing::WithParamInterface<SkippedFileCase> {};

// A file that cannot be shown is reported with the configured path and
// skipped: the window is not cleared, the next tick starts the next design,
// and the file is tried again in every later pass.
TEST_P(SkippedFileTest, IsReportedAndSkippedInEveryPass) {
  const SkippedFileCase& c = GetParam();
  if (c.bytes) m_platform.files.Add(c.path, *c.bytes);
  m_platform.files.Add("good.vxf", RowOfStitches(4));
  m_platform.random.Seed(1);
  Start("[Config]\nHoldTime=2\n[Display File List]\nFile01=" + c.path + "\nFile02=good.vxf\n");
  Run(200);  // a good showing takes 2 + 2 + 42 ticks

  const auto ticks = ByTick();
  const std::vector<int> starts = TicksWith(Kind::kCaption);
  const std::vector<int> failures = TicksWith(Kind::kError);
  ASSERT_GE(starts.size(), 7u);
  // Passes of two starts: exactly one failure in each.
  for (size_t pass = 0; pass + 1 < starts.size(); pass += 2) {
    const bool first = std::count(failures.begin(), failures.end(), starts[pass]) == 1;
    const bool second = std::count(failures.begin(), failures.end(), starts[pass + 1]) == 1;
    EXPECT_NE(first, second) << "pass from tick " << starts[pass];
  }
  for (int failure : failures) {
    SCOPED_TRACE("tick " + std::to_string(failure));
    const std::vector<TraceEvent>& events = ticks[failure];
    const auto boxes = OfKind(events, Kind::kError);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.heading + c.path);
    EXPECT_EQ(boxes[0].values[0], static_cast<int>(MessageIcon::kError));
    EXPECT_EQ(OfKind(events, Kind::kLogo).size(), 1u);
    EXPECT_TRUE(OfKind(events, Kind::kLine).empty());
    EXPECT_TRUE(OfKind(events, Kind::kClear).empty());
    // The next tick starts the next design on the uncleared window.
    if (static_cast<size_t>(failure + 1) == ticks.size()) continue;
    const std::vector<TraceEvent>& next = ticks[failure + 1];
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(next.front().kind, Kind::kCaption);
    EXPECT_FALSE(OfKind(next, Kind::kLine).empty());
  }
  EXPECT_EQ(std::count(m_opener.opened.begin(), m_opener.opened.end(), "good.vxf"),
            static_cast<std::ptrdiff_t>(starts.size() - failures.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Files, SkippedFileTest,
    testing::Values(SkippedFileCase{"Missing", "missing.vxf", std::nullopt, kMissingHeading},
                    SkippedFileCase{"NotADesign", "notes.vxf", std::vector<uint8_t>(40, 'x'), kNotADesignHeading},
                    SkippedFileCase{"NoEndCode", "cut.vxf", WithoutEndCode(Dot(4)), kNotADesignHeading},
                    // The box shows a long path whole.
                    SkippedFileCase{"LongPathMissing", std::string(300, 'q'), std::nullopt, kMissingHeading}),
    test::LabelName());

class ErrorBoxTest : public AnimationCycleTest, public testing::WithParamInterface<int> {};

// The ticks that arrive while the box is open do nothing: no second box, no
// design started. The tick after it closes starts the next design. With one
// design that cannot be read and one that can, and no hold, every tick that
// comes with no box open starts a design, and each pass of two shows one box.
TEST_P(ErrorBoxTest, TicksWhileTheBoxIsOpenStartNothing) {
  constexpr int kTicksWhileOpen = 40;
  constexpr int kStarts = 6;
  m_platform.messages.KeepOpen(true);
  m_platform.files.Add("notes.vxf", std::vector<uint8_t>(40, 'x'));
  m_platform.files.Add("dot.vxf", Dot(4));
  m_platform.random.Seed(7);
  Start("[Config]\nHoldTime=0\n[Display File List]\nFile01=notes.vxf\nFile02=dot.vxf\n", GetParam());
  const std::vector<TraceEvent>& events = m_platform.trace.events;

  int boxes = 0;
  for (int start = 0; start < kStarts; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    const size_t before = events.size();
    Run(1);
    // The first erase may come before the tick.
    const auto tick = std::find_if(events.begin() + static_cast<std::ptrdiff_t>(before), events.end(),
                                   [](const TraceEvent& event) { return event.kind == Kind::kTick; });
    ASSERT_LT(tick + 1, events.end());
    EXPECT_EQ(tick[1].kind, Kind::kCaption);
    if (m_platform.messages.OpenCount() == 0) continue;
    ++boxes;
    const std::vector<TraceEvent> shown = OfKind({events.begin() + static_cast<std::ptrdiff_t>(before), events.end()},
                                                 Kind::kError);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, std::string(kNotADesignHeading) + "notes.vxf");

    const size_t opened = events.size();
    Run(kTicksWhileOpen);
    std::vector<Kind> kinds;
    for (size_t i = opened; i < events.size(); ++i) kinds.push_back(events[i].kind);
    EXPECT_EQ(kinds, std::vector<Kind>(kTicksWhileOpen, Kind::kTick));
    EXPECT_EQ(m_platform.messages.OpenCount(), 1);
    m_platform.messages.CloseOldest();
  }
  EXPECT_EQ(boxes, 3);
  EXPECT_EQ(m_platform.trace.OfKind(Kind::kCaption).size(), static_cast<size_t>(kStarts));
  EXPECT_EQ(m_opener.opened.size(), static_cast<size_t>(kStarts));
  EXPECT_EQ(m_platform.trace.OfKind(Kind::kLine).size(), 3u);
}

// The window goes, and its object with it, while its box is open: closing
// the box afterwards touches neither (the sanitizer build sees a use).
TEST_P(ErrorBoxTest, ABoxClosedAfterItsWindowHasGoneDoesNothing) {
  m_platform.messages.KeepOpen(true);
  m_platform.files.Add("notes.vxf", std::vector<uint8_t>(40, 'x'));
  Start("[Display File List]\nFile01=notes.vxf\n", GetParam());
  Run(1);
  ASSERT_EQ(m_platform.messages.OpenCount(), 1);
  m_platform.windows.DestroyAllWindows();
  m_wnd.reset();
  m_platform.messages.CloseOldest();
  EXPECT_EQ(m_platform.messages.OpenCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, ErrorBoxTest, testing::Values(0, 200),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(info.param > 0 ? "Preview" : "FullScreen");
                         });

class PathLengthTest : public AnimationCycleTest, public testing::WithParamInterface<size_t> {};

// The configured path goes to the file opener whole, whatever its length; a
// file of that name is shown.
TEST_P(PathLengthTest, PathIsOpenedWholeAndShown) {
  const std::string path = std::string(GetParam() - 4, 'n') + ".vxf";
  m_platform.files.Add(path, RowOfStitches(3));
  Start("[Config]\n[Display File List]\nFile01=" + path + "\n");
  Run(1);
  EXPECT_EQ(m_opener.opened, std::vector<std::string>{path});
  EXPECT_TRUE(m_platform.trace.OfKind(Kind::kError).empty());
  EXPECT_EQ(m_platform.trace.OfKind(Kind::kLine).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Bytes, PathLengthTest, testing::Values(259, 260, 261, 4096),
                         [](const testing::TestParamInfo<size_t>& info) { return std::to_string(info.param) + "Bytes"; });

}  // namespace
}  // namespace mirabo
