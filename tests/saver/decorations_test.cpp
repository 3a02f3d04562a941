// Background, logo and caption, and what window creation and sizing put into
// the saver state.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <memory>
#include <utility>
#include <set>
#include <string>
#include <vector>

#include "backends/headless/recording_dc.h"
#include "case_names.h"
#include "headless_platform_fixture.h"
#include "reference_rand.h"
#include "saver/stitch_wnd.h"

namespace mirabo {
namespace {

// The lowest byte is red, as in a Windows COLORREF, so the hexadecimal digits read blue, green,
// red: 0xFF, 0xD7, 0xBE.
constexpr COLORREF kLightBlue = 0x00FFD7BE;  // red 190, green 215, blue 255

// Records, besides the trace, what the decorations ask of the context at the
// moment they draw.
class SpyingDc : public RecordingDeviceContext {
 public:
  using RecordingDeviceContext::RecordingDeviceContext;

  // The position is left out because the trace events already carry it; font and cell colour are
  // what a test could not otherwise read here.
  struct Text {
    std::string text;
    FontDescription font;
    COLORREF background;
  };
  struct Copy {
    int width, height;
    int bitmapId;
  };

  // Notes the size and resource id, then forwards to the recording context, so the logo event
  // still reaches the trace and one drawing can be checked from both sides.
  void DrawBitmapResource(int resourceId, int x, int y, int width, int height) override {
    copies.push_back({width, height, resourceId});
    RecordingDeviceContext::DrawBitmapResource(resourceId, x, y, width, height);
  }
  void DrawTextCell(int x, int y, const std::string& text, const FontDescription& font,
                    COLORREF cellColor) override {
    texts.push_back({text, font, cellColor});
    RecordingDeviceContext::DrawTextCell(x, y, text, font, cellColor);
  }

  std::vector<Text> texts;
  std::vector<Copy> copies;
};

// Drawing methods are called directly on a context the test supplies, so no timer tick has to run
// before a decoration can be examined.
class DecorationsTest : public testing::Test {
 protected:
  // Runs while m_wnd is still alive, so the native windows go before the object attached to them.
  void TearDown() override { m_platform.windows.DestroyAllWindows(); }

  // A window on a screen of the given size, full screen or `clientWidth` wide.
  CStitchWnd& MakeWindow(ScreenSize screen, int clientWidth = 0, const std::string& ini = "") {
    // Screen and profile have to be in place before the window is built and created, because
    // creation copies the screen size into the layout.
    m_platform.screen = FixedScreen(screen);
    m_platform.profile = IniProfile::FromText(ini);
    m_wnd = std::make_unique<CStitchWnd>(false, m_platform.Services());
    const int width = clientWidth > 0 ? clientWidth : screen.width;
    // Keeps the proportions of the screen in whole pixels, rounding down: 200 wide on 1024 x 768
    // gives 200 * 768 / 1024 = 150.
    const int height = clientWidth > 0 ? clientWidth * screen.height / screen.width : screen.height;
    // EXPECT rather than ASSERT, since a fatal assertion needs a function returning void and this
    // one returns a reference.
    EXPECT_TRUE(m_wnd->Create(kWindowPopup | kWindowVisible, Rect{0, 0, width, height}, 0));
    return *m_wnd;
  }

  std::vector<TraceEvent> Events(TraceEvent::Kind kind) const { return m_platform.trace.OfKind(kind); }

  test::HeadlessPlatform m_platform;
  // Declared after the platform, so it is destroyed before the platform whose services it was
  // given.
  std::unique_ptr<CStitchWnd> m_wnd;
};

struct LogoCase {
  ScreenSize screen;
  int corner;
  int x, y;

  // The output becomes part of the test's name, where only letters, digits and underscores may
  // stand, so a code such as -1 cannot be written as it is.
  friend void PrintTo(const LogoCase& c, std::ostream* out) {
    *out << "Corner" << test::NumberName(c.corner) << "On" << c.screen.width << "x" << c.screen.height;
  }
};

class LogoPlacementTest : public DecorationsTest, public testing::WithParamInterface<LogoCase> {};

// The right-hand corners leave 10 pixels beside the 170 pixel wide logo: 1024 - 170 - 10 = 844.
// The lower ones leave 10 above the caption line, which lies 30 above the bottom: 768 - 30 - 74 -
// 10 = 654. Codes outside 1 to 3, negative ones included, fall back to the top left.
TEST_P(LogoPlacementTest, CornerCodeGivesTopLeftCorner) {
  const LogoCase& c = GetParam();
  CStitchWnd& wnd = MakeWindow(c.screen);
  wnd.PlaceLogo(c.corner);
  EXPECT_EQ(wnd.Layout().logoX, c.x);
  EXPECT_EQ(wnd.Layout().logoY, c.y);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, LogoPlacementTest,
    testing::Values(LogoCase{{1024, 768}, 0, 10, 10}, LogoCase{{1024, 768}, 1, 844, 10},
                    LogoCase{{1024, 768}, 2, 844, 654}, LogoCase{{1024, 768}, 3, 10, 654},
                    LogoCase{{1024, 768}, 4, 10, 10}, LogoCase{{1024, 768}, -1, 10, 10},
                    LogoCase{{640, 480}, 1, 460, 10}, LogoCase{{640, 480}, 2, 460, 366},
                    LogoCase{{640, 480}, 3, 10, 366}, LogoCase{{640, 480}, 99, 10, 10}),
    testing::PrintToStringParamName());

// The spy supplies the bitmap and its size, the trace the place where it landed; corner 2 is used
// because both coordinates then depend on the screen.
TEST_F(DecorationsTest, LogoIsTheWholeBitmapCopied) {
  CStitchWnd& wnd = MakeWindow({1024, 768});
  wnd.PlaceLogo(2);
  {
    SpyingDc dc(m_platform.trace);
    wnd.DrawLogo(dc);
    ASSERT_EQ(dc.copies.size(), 1u);
    EXPECT_EQ(dc.copies[0].bitmapId, 131);
    EXPECT_EQ(dc.copies[0].width, 170);
    EXPECT_EQ(dc.copies[0].height, 74);
  }
  const auto logos = Events(TraceEvent::Kind::kLogo);
  ASSERT_EQ(logos.size(), 1u);
  EXPECT_EQ(logos[0].values[0], 844);
  EXPECT_EQ(logos[0].values[1], 654);
  // Above the caption line: the logo's bottom edge is at 728, the text at 738.
  EXPECT_LT(logos[0].values[1] + 74, 768 - 30);
}

struct CaptionRangeCase {
  ScreenSize screen;
  // The range is the screen width less 300, and x is rounded down to a ten: on 1024 the largest
  // remainder is 723, giving 720; on 640 it is 339, giving 330.
  int largestX;

  friend void PrintTo(const CaptionRangeCase& c, std::ostream* out) {
    *out << c.screen.width << "x" << c.screen.height;
  }
};

class CaptionRangeTest : public DecorationsTest, public testing::WithParamInterface<CaptionRangeCase> {};

TEST_P(CaptionRangeTest, XIsARandomMultipleOfTenAndYThirtyAboveTheBottom) {
  const CaptionRangeCase& c = GetParam();
  CStitchWnd& wnd = MakeWindow(c.screen);
  constexpr uint32_t kSeed = 2024;
  // Seeding comes after the window is made, so numbers taken during creation cannot shift the
  // sequence compared with the reference.
  m_platform.random.Seed(kSeed);
  test::ReferenceRand reference{kSeed};
  // Enough to meet each possible x at least once. The rarest on the 1024 screen is 720, reached
  // from just four remainders (720 to 723), or about 17 times in 3000 draws; the fixed seed makes
  // the outcome repeatable.
  constexpr int kCaptions = 3000;
  {
    RecordingDeviceContext dc(m_platform.trace);
    for (int i = 0; i < kCaptions; ++i) wnd.DrawCaption(dc);
  }
  const auto captions = Events(TraceEvent::Kind::kCaption);
  ASSERT_EQ(captions.size(), static_cast<size_t>(kCaptions));
  std::set<int> seen;
  for (const TraceEvent& caption : captions) {
    // Evaluated from left to right: a draw of 1751 on the 1024 screen leaves 1751 % 724 = 303,
    // then 30, then x = 300.
    const int expectedX = reference.Next() % (c.screen.width - 300) / 10 * 10;
    ASSERT_EQ(caption.values[0], expectedX);
    ASSERT_EQ(caption.values[1], c.screen.height - 30);
    seen.insert(caption.values[0]);
  }
  // Every multiple of ten from 0 to the largest shows up, and nothing else.
  std::set<int> all;
  for (int x = 0; x <= c.largestX; x += 10) all.insert(x);
  EXPECT_EQ(seen, all);
}

INSTANTIATE_TEST_SUITE_P(Screens, CaptionRangeTest,
                         testing::Values(CaptionRangeCase{{1024, 768}, 720}, CaptionRangeCase{{640, 480}, 330}),
                         testing::PrintToStringParamName());

// A context whose caption comes out as wide as asked, as at a high resolution.
class CaptionWidthDc : public RecordingDeviceContext {
 public:
  CaptionWidthDc(TraceSink& sink, int textWidth) : RecordingDeviceContext(sink), m_textWidth(textWidth) {}
  // Ignores text and font, so a test can pose any caption width without a matching resolution or
  // an installed font.
  int MeasureTextWidth(const std::string& /*text*/, const FontDescription& /*font*/) override {
    return m_textWidth;
  }

 private:
  int m_textWidth;
};

struct WideCaptionCase {
  int textWidth;
  // The screen width less the larger of 300 and the text width, but not below 0: 1920 - 415 =
  // 1505. At 1919 the range is 1, so a number is still drawn although x can only be 0.
  int range;  // 0: no random number, the caption at the left edge

  friend void PrintTo(const WideCaptionCase& c, std::ostream* out) { *out << c.textWidth << "Pixels"; }
};

class WideCaptionTest : public DecorationsTest, public testing::WithParamInterface<WideCaptionCase> {};

TEST_P(WideCaptionTest, ACaptionWiderThanThreeHundredPixelsNarrowsTheRangeAndIsNeverCut) {
  const WideCaptionCase& c = GetParam();
  CStitchWnd& wnd = MakeWindow({1920, 1080});
  constexpr uint32_t kSeed = 77;
  m_platform.random.Seed(kSeed);
  test::ReferenceRand reference{kSeed};
  {
    CaptionWidthDc dc(m_platform.trace, c.textWidth);
    for (int i = 0; i < 2000; ++i) wnd.DrawCaption(dc);
  }
  int rightmost = 0;
  for (const TraceEvent& caption : Events(TraceEvent::Kind::kCaption)) {
    // With no range the reference is not advanced either, which keeps both generators in step for
    // the comparison at the end.
    const int expectedX = c.range > 0 ? reference.Next() % c.range / 10 * 10 : 0;
    ASSERT_EQ(caption.values[0], expectedX);
    // Tracks the right edge of the caption: at 415 pixels the largest x is 1500, so the edge
    // reaches at most 1915 of 1920.
    rightmost = std::max(rightmost, caption.values[0] + c.textWidth);
  }
  // Only a caption wider than the monitor runs past its edge.
  EXPECT_LE(rightmost, std::max(1920, c.textWidth));
  // Both generators must now yield the same next number; a caption that took one too many or too
  // few would leave them out of step.
  EXPECT_EQ(m_platform.random.Rand(), reference.Next()) << "numbers drawn by the captions";
}

// 272 and 300 pixels (96 dpi): the range stays 1920 - 300, so every picture
// and every random number drawn stays as it was; 415 (144 dpi) and wider
// narrow it by the excess.
INSTANTIATE_TEST_SUITE_P(Widths, WideCaptionTest,
                         testing::Values(WideCaptionCase{272, 1620}, WideCaptionCase{300, 1620},
                                         WideCaptionCase{415, 1505}, WideCaptionCase{1919, 1},
                                         WideCaptionCase{1920, 0}, WideCaptionCase{4000, 0}),
                         testing::PrintToStringParamName());

struct NarrowScreenCase {
  int width;
  // At 301 pixels the range is 1, so a number is drawn and its remainder is 0. The caption stands
  // at 0 in all three cases, and only the state of the generator tells them apart.
  bool drawsANumber;

  friend void PrintTo(const NarrowScreenCase& c, std::ostream* out) { *out << c.width << "PixelsWide"; }
};

class NarrowScreenCaptionTest : public DecorationsTest, public testing::WithParamInterface<NarrowScreenCase> {};

// Widths of 300 and 120 give ranges of 0 and -180. Taking a remainder by 0 is undefined, so the
// range has to be tested before a number is drawn.
TEST_P(NarrowScreenCaptionTest, NoRangeLeftPutsTheCaptionAtTheLeftEdge) {
  CStitchWnd& wnd = MakeWindow({GetParam().width, 200});
  m_platform.random.Seed(5);
  {
    RecordingDeviceContext dc(m_platform.trace);
    wnd.DrawCaption(dc);
  }
  const auto captions = Events(TraceEvent::Kind::kCaption);
  ASSERT_EQ(captions.size(), 1u);
  EXPECT_EQ(captions[0].values[0], 0);
  EXPECT_EQ(captions[0].values[1], 170);

  test::ReferenceRand reference{5};
  // Skips the one number the caption is expected to have used, so the next from each generator can
  // be compared.
  if (GetParam().drawsANumber) reference.Next();
  EXPECT_EQ(m_platform.random.Rand(), reference.Next()) << "numbers drawn by the caption";
}

INSTANTIATE_TEST_SUITE_P(Widths, NarrowScreenCaptionTest,
                         testing::Values(NarrowScreenCase{300, false}, NarrowScreenCase{120, false},
                                         NarrowScreenCase{301, true}),
                         testing::PrintToStringParamName());

struct CaptionFontCase {
  int logPixelsY;
  // Negative by the Windows font convention, where it asks for a character height instead of a
  // cell height.
  int height;

  friend void PrintTo(const CaptionFontCase& c, std::ostream* out) { *out << c.logPixelsY << "PixelsPerInch"; }
};

class CaptionFontTest : public DecorationsTest, public testing::WithParamInterface<CaptionFontCase> {};

TEST_P(CaptionFontTest, BoldItalicArialTenPointsOnTheBackgroundColour) {
  CStitchWnd& wnd = MakeWindow({1024, 768});
  // The resolution enters through the inherited constructor; the context is the one place
  // DrawCaption can learn it from here, as the window is made alike in each case.
  SpyingDc dc(m_platform.trace, GetParam().logPixelsY);
  wnd.DrawCaption(dc);

  ASSERT_EQ(dc.texts.size(), 1u);
  const SpyingDc::Text& text = dc.texts[0];
  EXPECT_EQ(text.text, "Embroidery designs by Harrowby Albarosa.");
  EXPECT_EQ(text.text.size(), 40u);
  EXPECT_EQ(text.font.faceName, "Arial");
  EXPECT_EQ(text.font.height, GetParam().height);
  // 700 is the bold weight on the Windows scale from 0 to 1000.
  EXPECT_EQ(text.font.weight, 700);
  EXPECT_TRUE(text.font.italic);
  EXPECT_EQ(text.font.charSet, 0);
  // The cell behind the text has the colour of the erased window, so the caption does not stand in
  // a visible box.
  EXPECT_EQ(text.background, kLightBlue);
}

// -MulDiv(10, dpi, 72): 13.33 rounds to 13 at 96 dpi, 16.67 to 17 at 120.
INSTANTIATE_TEST_SUITE_P(Resolutions, CaptionFontTest,
                         testing::Values(CaptionFontCase{96, -13}, CaptionFontCase{120, -17},
                                         CaptionFontCase{72, -10}),
                         testing::PrintToStringParamName());

struct EraseCase {
  int clientWidth;  // 0: full screen
  // The expected fill, which is the client area and not the screen: a preview 200 wide is 150
  // high.
  int width, height;

  friend void PrintTo(const EraseCase& c, std::ostream* out) {
    *out << (c.clientWidth == 0 ? "FullScreen" : "Preview") << c.width << "x" << c.height;
  }
};

class EraseBackgroundTest : public DecorationsTest, public testing::WithParamInterface<EraseCase> {};

TEST_P(EraseBackgroundTest, FillsTheClientRectangleLightBlue) {
  CStitchWnd& wnd = MakeWindow({1024, 768}, GetParam().clientWidth);
  // Creating the window may already have left fills in the trace, so only events after this point
  // are counted.
  const size_t before = m_platform.trace.events.size();
  {
    RecordingDeviceContext dc(m_platform.trace);
    // As with WM_ERASEBKGND, a true result says the background has been dealt with and needs no
    // default erase.
    EXPECT_TRUE(wnd.OnEraseBkgnd(dc));
  }
  std::vector<TraceEvent> fills;
  for (size_t i = before; i < m_platform.trace.events.size(); ++i) {
    if (m_platform.trace.events[i].kind == TraceEvent::Kind::kFill) fills.push_back(m_platform.trace.events[i]);
  }
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].values[0], 0);
  EXPECT_EQ(fills[0].values[1], 0);
  EXPECT_EQ(fills[0].values[2], GetParam().width);
  EXPECT_EQ(fills[0].values[3], GetParam().height);
  EXPECT_EQ(fills[0].color, kLightBlue);
}

INSTANTIATE_TEST_SUITE_P(Windows, EraseBackgroundTest,
                         testing::Values(EraseCase{0, 1024, 768}, EraseCase{200, 200, 150}),
                         testing::PrintToStringParamName());

struct SizeCase {
  int screenWidth;
  int clientWidth;
  bool preview;
  double scale;

  friend void PrintTo(const SizeCase& c, std::ostream* out) {
    *out << "Client" << c.clientWidth << "OnScreen" << c.screenWidth;
  }
};

class WindowSizeTest : public DecorationsTest, public testing::WithParamInterface<SizeCase> {};

// A window counts as a preview as soon as it is narrower than the screen, even by one pixel (1023
// of 1024), and the scale is client width over screen width.
TEST_P(WindowSizeTest, SetsPreviewFlagAndScaleFromTheScreenWidth) {
  const SizeCase& c = GetParam();
  CStitchWnd& wnd = MakeWindow({c.screenWidth, 768}, c.clientWidth);
  EXPECT_EQ(wnd.Layout().preview, c.preview);
  EXPECT_DOUBLE_EQ(wnd.Layout().scale, c.scale);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowSizeTest,
                         testing::Values(SizeCase{1024, 0, false, 1.0},  // also a preview as wide as the screen
                                         SizeCase{1024, 200, true, 200.0 / 1024},
                                         SizeCase{1280, 152, true, 152.0 / 1280},
                                         SizeCase{1024, 1023, true, 1023.0 / 1024}),
                         testing::PrintToStringParamName());

// Swapping the screen after creation shows which values are asked for again: a client 1024 wide on
// a screen now 2048 wide becomes a preview at scale 0.5, though the window itself kept its size.
TEST_F(DecorationsTest, SizeAsksForTheScreenWidthAnew) {
  CStitchWnd& wnd = MakeWindow({1024, 768});
  m_platform.screen = FixedScreen({2048, 1536});
  wnd.OnSize(1024, 768);
  EXPECT_TRUE(wnd.Layout().preview);
  EXPECT_DOUBLE_EQ(wnd.Layout().scale, 0.5);
  EXPECT_EQ(wnd.Layout().screen.width, 1024) << "the decorations keep the size taken at creation";
}

// The window is a 200 pixel preview, yet the layout holds the size of the screen, and the caption
// range follows from that: 1280 - 300 = 980.
TEST_F(DecorationsTest, CreationTakesTheScreenSizeAndCaptionRange) {
  const CStitchWnd::PictureLayout layout = MakeWindow({1280, 1024}, 200).Layout();
  EXPECT_EQ(layout.screen.width, 1280);
  EXPECT_EQ(layout.screen.height, 1024);
  EXPECT_EQ(layout.captionRange, 980);
}

// Keeps what a window asks of its native side, to see the timer calls.
class TimerSpyWindows : public WindowSystem, public NativeWindow {
 public:
  bool CreateNativeWindow(Window& window, uint32_t, const Rect& rect, uintptr_t) override {
    // Attached before OnCreate, so that timer calls made during creation reach this object. It
    // plays both the window system and the native window, and the window only borrows it.
    window.AttachNative(this);
    // A result of -1 from OnCreate abandons the creation, as with WM_CREATE, and no size is then
    // reported.
    if (window.OnCreate() == -1) return false;
    window.OnSize(rect.Width(), rect.Height());
    return true;
  }
  std::unique_ptr<DeviceContext> GetClientDC() override { return nullptr; }
  Rect GetClientRect() override { return {}; }
  Rect GetMonitorRect() override { return {0, 0, 1024, 768}; }
  void InvalidateAndErase() override {}
  bool SetTimer(int id, int periodMs) override {
    // Set and kill go into one list as text, so a single comparison covers their order, ids and
    // periods.
    calls.push_back("set " + std::to_string(id) + " " + std::to_string(periodMs));
    return true;
  }
  void KillTimer(int id) override { calls.push_back("kill " + std::to_string(id)); }
  void PostClose() override {}

  std::vector<std::string> calls;
};

TEST_F(DecorationsTest, CreationStartsTimerOneWithTheConfiguredPeriod) {
  // The period is ten times DrawSpeed in milliseconds; two speeds show that the value really comes
  // from the profile.
  for (const auto& [drawSpeed, period] : {std::pair{3, 30}, std::pair{7, 70}}) {
    m_platform.profile = IniProfile::FromText("[Config]\nDrawSpeed=" + std::to_string(drawSpeed) + "\n");
    // Declared before the window, so it is still there when the window is destroyed at the end of
    // each round.
    TimerSpyWindows windows;
    const PlatformServices services{m_platform.profile, m_platform.files, m_platform.screen,
                                    m_platform.random,  m_platform.messages, windows};
    CStitchWnd wnd(false, services);
    ASSERT_TRUE(wnd.Create(kWindowPopup | kWindowVisible, Rect{0, 0, 1024, 768}, 0));
    // Timer 1 is stopped before it is set, and comparing the whole list also rules out further
    // timer calls during creation.
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"kill 1", "set 1 " + std::to_string(period)}));
  }
}

}  // namespace
}  // namespace mirabo
