// The recording context is what the saver's tests and the golden traces read:
// each event must say what was asked for, and nothing else.
#include "backends/headless/recording_dc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_platform_fixture.h"

namespace mirabo {
namespace {

// Events for which FormatTraceEvent gives no text are left out, so there can be fewer lines than
// recorded events.
std::vector<std::string> Printed(const test::TraceRecorder& trace) {
  std::vector<std::string> lines;
  for (const TraceEvent& event : trace.events) {
    if (const auto line = FormatTraceEvent(event)) lines.push_back(*line);
  }
  return lines;
}

TEST(RecordingDcTest, RecordsLinesTextAndTheLogoAsAsked) {
  test::TraceRecorder trace;
  RecordingDeviceContext dc(trace);
  dc.DrawLine(1, 2, 3, 4, 1, 0x00000000);
  dc.DrawLine(3, 4, -5, 6, 3, 0x02123456);
  dc.DrawTextCell(9, 10, "caption", FontDescription{-13, 700, true, 0, "Arial"}, 0x00FFD7BE);
  dc.DrawBitmapResource(132, 5, 6, 170, 74);  // no bitmap of ours
  dc.DrawBitmapResource(131, 7, 8, 170, 74);
  // Bitmap 132 leaves no line here; the line for 131 carries its position but not its 170 by 74
  // size.
  EXPECT_EQ(Printed(trace), (std::vector<std::string>{"line 1 2 3 4 1 0x00000000", "line 3 4 -5 6 3 0x02123456",
                                                      "caption 9 10", "logo 7 8"}));
  // The printed caption holds only the position, so the text is checked on the event itself.
  ASSERT_EQ(trace.OfKind(TraceEvent::Kind::kCaption).size(), 1u);
  EXPECT_EQ(trace.OfKind(TraceEvent::Kind::kCaption)[0].text, "caption");
}

TEST(RecordingDcTest, FillsKeepTheirRectangleAndColour) {
  test::TraceRecorder trace;
  RecordingDeviceContext dc(trace);
  dc.FillSolidRect(-1, 2, 30, 40, 0x00FFD7BE);
  const auto fills = trace.OfKind(TraceEvent::Kind::kFill);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(std::vector<int>(fills[0].values, fills[0].values + 4), (std::vector<int>{-1, 2, 30, 40}));
  EXPECT_EQ(fills[0].color, 0x00FFD7BEu);
}

TEST(RecordingDcTest, MeasuresTextByTheFontsHeightAndCharacters) {
  test::TraceRecorder trace;
  RecordingDeviceContext dc(trace);
  EXPECT_EQ(dc.MeasureTextWidth("abcd", FontDescription{-32, 0, false, 0, ""}), 4 * 17);
  // The three escaped bytes are one UTF-8 character, so this counts 2 characters, not 4. The
  // literal is split because the hex escape would otherwise swallow the a as a digit.
  EXPECT_EQ(dc.MeasureTextWidth("\xE2\x80\xA6" "a", FontDescription{32, 0, false, 0, ""}), 2 * 17);
  // The division comes last: 544 / 32 = 17, where rounding each character down to 8 first would
  // give 16.
  EXPECT_EQ(dc.MeasureTextWidth("ab", FontDescription{}), 2 * 16 * 17 / 32);  // the default height
}

}  // namespace
}  // namespace mirabo
