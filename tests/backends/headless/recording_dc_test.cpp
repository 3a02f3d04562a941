// The recording context must notice misused drawing objects, or the saver
// tests' "no fault" checks would prove nothing.
#include "backends/headless/recording_dc.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "case_names.h"
#include "headless_platform_fixture.h"

namespace mirabo {
namespace {

using Kind = DrawingObject::Kind;

// Keeps the order of recording and any repeats, so comparing the whole list also catches a fault
// that is reported twice or one too many.
std::vector<std::string> FaultTexts(const test::TraceRecorder& trace) {
  std::vector<std::string> texts;
  for (const TraceEvent& event : trace.OfKind(TraceEvent::Kind::kFault)) texts.push_back(event.text);
  return texts;
}

// One way of using a context and the exact faults it must leave; an empty list means the use is
// correct.
struct UsageCase {
  const char* label;
  std::function<void(DeviceContext& dc)> use;
  std::vector<std::string> faults;  // in the order they are recorded

  friend void PrintTo(const UsageCase& c, std::ostream* out) { *out << c.label; }
};

class RecordingDcUsageTest : public testing::TestWithParam<UsageCase> {};

TEST_P(RecordingDcUsageTest, RecordsAFaultForEachMisuse) {
  test::TraceRecorder trace;
  {
    // Declared after the trace and in a scope of its own: its release may still record faults, so
    // it has to end while the trace lives and before the texts are compared.
    RecordingDeviceContext dc(trace);
    GetParam().use(dc);
  }  // releasing the context runs its final checks
  EXPECT_EQ(FaultTexts(trace), GetParam().faults);
}

INSTANTIATE_TEST_SUITE_P(
    Usage, RecordingDcUsageTest,
    testing::Values(
        UsageCase{"SelectRestoreDelete",
                  [](DeviceContext& dc) {
                    const DrawingObject pen = dc.CreateSolidPen(2, 0x0000FF);
                    // SelectObject hands back the object it displaces, here the context's own pen.
                    // Selecting that again frees the new pen for deletion.
                    const DrawingObject own = dc.SelectObject(pen);
                    dc.SelectObject(own);
                    dc.DeleteObject(pen);
                  },
                  {}},
        UsageCase{"Leak", [](DeviceContext& dc) { dc.CreateSolidBrush(0x00FF00); }, {"drawing object not deleted"}},
        UsageCase{"DeleteWhileSelected",
                  [](DeviceContext& dc) {
                    const DrawingObject font = dc.CreateFontObject({});
                    const DrawingObject own = dc.SelectObject(font);
                    dc.DeleteObject(font);  // refused: the font stays alive
                    dc.SelectObject(own);
                    // Succeeds because the refused call left the font in existence. Had that call
                    // removed it, this one would add a "does not exist" fault to the single one
                    // expected.
                    dc.DeleteObject(font);
                  },
                  {"deleting a drawing object that is still selected"}},
        UsageCase{"ReleasedWithObjectSelected",
                  [](DeviceContext& dc) {
                    const DrawingObject pen = dc.CreateSolidPen(1, 0);
                    // Never deselected nor deleted, so the release reports two faults, the
                    // selection before the leak.
                    dc.SelectObject(pen);
                  },
                  {"context released with a drawing object still selected", "drawing object not deleted"}},
        UsageCase{"DeleteTwice",
                  [](DeviceContext& dc) {
                    const DrawingObject brush = dc.CreateSolidBrush(0);
                    dc.DeleteObject(brush);
                    dc.DeleteObject(brush);
                  },
                  {"deleting a drawing object that does not exist"}},
        UsageCase{"DeleteOwnObject",
                  [](DeviceContext& dc) {
                    const DrawingObject pen = dc.CreateSolidPen(1, 0);
                    const DrawingObject own = dc.SelectObject(pen);
                    dc.SelectObject(own);
                    // The context's own pen is selected again by now, yet the fault expected is
                    // the one for own objects, not the one for a selected object.
                    dc.DeleteObject(own);
                    dc.DeleteObject(pen);
                  },
                  {"deleting a context's own drawing object"}},
        UsageCase{"MemoryContextReleasedWithBitmapSelected",
                  [](DeviceContext& dc) {
                    const DrawingObject bitmap = dc.LoadBitmapResource(131);
                    // The memory context is a temporary, released at the end of this statement
                    // with the bitmap still in it. Its fault reaches the same trace, and the
                    // bitmap is no longer selected when the next line deletes it.
                    dc.CreateCompatibleDC()->SelectObject(bitmap);
                    dc.DeleteObject(bitmap);
                  },
                  {"context released with a drawing object still selected"}}),
    test::LabelName());

TEST(RecordingDcTest, LinesTakeTheSelectedPenAndContinueFromTheLastPoint) {
  test::TraceRecorder trace;
  {
    RecordingDeviceContext dc(trace);
    dc.MoveTo(1, 2);
    dc.LineTo(3, 4);  // the context's own pen: 1 pixel, black
    const DrawingObject pen = dc.CreateSolidPen(3, 0x02123456);
    const DrawingObject own = dc.SelectObject(pen);
    EXPECT_TRUE(dc.IsOwnObject(own));
    EXPECT_EQ(dc.Selected(Kind::kPen), pen);
    // Starts at 3, 4, where the previous line ended: changing the pen in between must not move the
    // current point.
    dc.LineTo(-5, 6);
    dc.SelectObject(own);
    dc.DeleteObject(pen);
  }
  std::vector<std::string> lines;
  for (const TraceEvent& event : trace.OfKind(TraceEvent::Kind::kLine)) lines.push_back(*FormatTraceEvent(event));
  // Each text holds the start, the end, the pen width and the colour. The colour keeps its top
  // byte, so 0x02123456 is not cut to 0x00123456.
  EXPECT_EQ(lines, (std::vector<std::string>{"line 1 2 3 4 1 0x00000000", "line 3 4 -5 6 3 0x02123456"}));
  EXPECT_TRUE(trace.OfKind(TraceEvent::Kind::kFault).empty());
}

TEST(RecordingDcTest, LogoIsRecordedOnlyWhenCopiedFromItsBitmap) {
  test::TraceRecorder trace;
  {
    RecordingDeviceContext dc(trace);
    // An id without a bitmap gives the none object, which needs no deletion: the trace must end
    // without a leak fault.
    EXPECT_TRUE(dc.LoadBitmapResource(132).IsNone());
    const std::unique_ptr<DeviceContext> memory = dc.CreateCompatibleDC();
    dc.BitBlt(5, 6, 170, 74, *memory, 0, 0);  // the memory context's own, empty bitmap

    const DrawingObject logo = dc.LoadBitmapResource(131);
    const DrawingObject previous = memory->SelectObject(logo);
    // Same size and source corner as the first copy; what differs is the bitmap selected in the
    // source context, and the target position, which tells the two copies apart in the trace.
    dc.BitBlt(7, 8, 170, 74, *memory, 0, 0);
    memory->SelectObject(previous);
    // Loaded through one context and deleted through the other without a fault, so the two share
    // their drawing objects.
    memory->DeleteObject(logo);
  }
  const auto logos = trace.OfKind(TraceEvent::Kind::kLogo);
  ASSERT_EQ(logos.size(), 1u);
  // 7, 8 is the target of the second copy; the first, to 5, 6, must leave no logo event.
  EXPECT_EQ(*FormatTraceEvent(logos[0]), "logo 7 8");
  EXPECT_TRUE(trace.OfKind(TraceEvent::Kind::kFault).empty());
}

}  // namespace
}  // namespace mirabo
