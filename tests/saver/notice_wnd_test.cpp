// The message a saver window shows in place of a box: its time, its redrawing
// and how it is laid out in windows large and small.
#include "saver/notice_wnd.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "backends/headless/recording_dc.h"
#include "headless_platform_fixture.h"
#include "saver/notice_drawing.h"
#include "vxf_fixture.h"

namespace mirabo {
namespace {

constexpr const char* kEllipsis = "\xE2\x80\xA6";

TEST(NoticeTicksTest, AboutFiveSecondsOfTheDrawingTimer) {
  const struct {
    int period;
    int ticks;
  } cases[] = {{30, 167}, {10, 500}, {100, 50}, {0, 500}, {-20, 500}, {7000, 1}, {INT_MAX, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(NoticeTicks(c.period), c.ticks) << "period " << c.period;
  }
}

TEST(NoticeWndTest, AnEraseWhileTheMessageShowsDrawsItAgain) {
  test::HeadlessPlatform platform;
  auto* window = new CNoticeWnd(platform.Services(), {"No usable designs in", "/x"}, {});
  ASSERT_TRUE(window->Create(kWindowChild | kWindowVisible, Rect{0, 0, 320, 200}, 1));
  platform.windows.RunTicks(5);
  EXPECT_EQ(platform.trace.OfKind(TraceEvent::Kind::kCaption).size(), 2u);
  window->GetNativeWindow()->InvalidateAndErase();
  platform.windows.RunTicks(1);
  EXPECT_EQ(platform.trace.OfKind(TraceEvent::Kind::kCaption).size(), 4u);
  EXPECT_TRUE(window->ShowsNotice());
  platform.windows.DestroyAllWindows();
}

TEST(NoticeWndTest, TheGivenDesignsTakeThePlaceOfTheSettingsList) {
  test::HeadlessPlatform platform;
  // A second a tick: five ticks of notice. No hold: every later tick starts a design.
  platform.profile = IniProfile::FromText(
      "[Config]\nDrawSpeed=100\nHoldTime=0\n[Display File List]\nFile01=s1.vxf\nFile02=s2.vxf\nFile03=s3.vxf\n");
  for (const char* path : {"s1.vxf", "s2.vxf", "s3.vxf", "d1.vxf", "d2.vxf"}) {
    platform.files.Add(path, test::VxfFile({1, 1, 2, 2, 0x80, 0x10}));
  }
  auto* window = new CNoticeWnd(platform.Services(), {"No usable designs in", "/x"}, {"d1.vxf", "d2.vxf"});
  const SaverSettings settings = window->Settings();
  EXPECT_EQ(settings.fileCount, 2);
  EXPECT_EQ(std::vector<std::string>(settings.files.begin(), settings.files.begin() + 3),
            (std::vector<std::string>{"d1.vxf", "d2.vxf", ""}));

  ASSERT_TRUE(window->Create(kWindowChild | kWindowVisible, Rect{0, 0, 320, 200}, 1));
  std::vector<std::string> shown;
  platform.windows.RunTicks(5 + 6, [&](int) {
    if (!window->ShowsNotice()) shown.push_back(window->DesignPath());
  });
  // Three rounds of the two, each in an order of its own.
  ASSERT_EQ(shown.size(), 7u);  // the tick that ends the notice starts none
  EXPECT_EQ(shown.front(), "");
  for (size_t round = 0; round < 3; ++round) {
    const std::set<std::string> designs{shown[1 + 2 * round], shown[2 + 2 * round]};
    EXPECT_EQ(designs, (std::set<std::string>{"d1.vxf", "d2.vxf"})) << "round " << round;
  }
  EXPECT_TRUE(platform.trace.OfKind(TraceEvent::Kind::kError).empty());
  platform.windows.DestroyAllWindows();
}

TEST(NoticeWndTest, TwentyOfTheGivenDesignsAreTaken) {
  test::HeadlessPlatform platform;
  std::vector<std::string> designs;
  for (int i = 0; i < 25; ++i) designs.push_back("d" + std::to_string(i) + ".vxf");
  CNoticeWnd window(platform.Services(), {"notice"}, designs);
  const SaverSettings settings = window.Settings();
  EXPECT_EQ(settings.fileCount, kMaxDesignFiles);
  EXPECT_EQ(settings.files.back(), "d19.vxf");
}

// Draws `lines` into a client of `width` x `height` and checks that every
// line lies inside it, fits its width with the margins and keeps whole UTF-8
// characters; returns the texts drawn.
std::vector<std::string> DrawnInside(int width, int height, const std::vector<std::string>& lines) {
  test::TraceRecorder trace;
  {
    RecordingDeviceContext dc(trace);
    DrawNotice(dc, Rect{0, 0, width, height}, lines);
  }
  std::vector<std::string> texts;
  for (const TraceEvent& text : trace.OfKind(TraceEvent::Kind::kCaption)) {
    texts.push_back(text.text);
    EXPECT_GE(text.values[0], 4) << text.text;
    EXPECT_GE(text.values[1], 0) << text.text;
    EXPECT_LT(text.values[1] + 9, height) << text.text;
    EXPECT_NE(static_cast<unsigned char>(text.text.back()) & 0xC0, 0xC0) << "a character cut: " << text.text;
  }
  return texts;
}

TEST(DrawNoticeTest, FitsLargeAndSmallWindows) {
  const std::string longPath = "/home/someone/a folder with a rather long name/and deeper still/designs";
  const std::vector<std::string> message = {"No usable designs in", longPath, "The bundled designs follow."};

  // A whole monitor: every line as it is.
  EXPECT_EQ(DrawnInside(1920, 1080, message), message);

  // The daemon's settings preview: the long path keeps its start and its end.
  const std::vector<std::string> preview = DrawnInside(300, 200, message);
  ASSERT_EQ(preview.size(), 3u);
  EXPECT_EQ(preview[0], message[0]);
  EXPECT_EQ(preview[1].substr(0, 6), "/home/");
  EXPECT_NE(preview[1].find(kEllipsis), std::string::npos);
  EXPECT_EQ(preview[1].substr(preview[1].size() - 8), "/designs");

  // Twenty missing files in a small window: the first lines, an ellipsis, the last line.
  std::vector<std::string> many = {"No usable designs in"};
  for (int i = 0; i < 20; ++i) many.push_back("/d/" + std::to_string(i) + ".vxf");
  many.push_back("The bundled designs follow.");
  const std::vector<std::string> cut = DrawnInside(152, 112, many);
  ASSERT_GE(cut.size(), 3u);
  EXPECT_LT(cut.size(), many.size());
  EXPECT_EQ(cut.front(), many.front());
  EXPECT_EQ(cut[cut.size() - 2], kEllipsis);
  EXPECT_EQ(cut.back(), many.back());
}

TEST(FitToWidthTest, KeepsWholeCharactersAroundTheEllipsis) {
  test::TraceRecorder trace;
  RecordingDeviceContext dc(trace);
  const FontDescription font{-14, kFontWeightBold, false, 0, "Arial"};
  const std::string text = "/ホーム/デザイン/刺繍/いちばん長いフォルダの名前/バラ.vxf";
  for (int room : {200, 120, 40, 1}) {
    const std::string fitted = FitToWidth(dc, font, text, room);
    SCOPED_TRACE(fitted);
    EXPECT_TRUE(dc.MeasureTextWidth(fitted, font) <= room || fitted == kEllipsis);
    const size_t ellipsis = fitted.find(kEllipsis);
    ASSERT_NE(ellipsis, std::string::npos);
    // What stands before and after the ellipsis is the text's own start and end.
    EXPECT_EQ(text.compare(0, ellipsis, fitted, 0, ellipsis), 0);
    const std::string end = fitted.substr(ellipsis + 3);
    EXPECT_EQ(text.compare(text.size() - end.size(), end.size(), end), 0);
  }
  EXPECT_EQ(FitToWidth(dc, font, "short", 400), "short");
}

}  // namespace
}  // namespace mirabo
