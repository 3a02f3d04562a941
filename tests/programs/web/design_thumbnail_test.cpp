#include "design_thumbnail.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "backends/headless/memory_input_file.h"
#include "backends/headless/recording_dc.h"
#include "design/thread_color_table.h"
#include "saver/saver_texts.h"
#include "vxf_fixture.h"

namespace mirabo {
namespace {

struct Recorder : TraceSink {
  void Record(const TraceEvent& event) override { events.push_back(event); }
  std::vector<TraceEvent> Lines() const {
    std::vector<TraceEvent> lines;
    std::copy_if(events.begin(), events.end(), std::back_inserter(lines),
                 [](const TraceEvent& e) { return e.kind == TraceEvent::Kind::kLine; });
    return lines;
  }
  std::vector<TraceEvent> events;
};

// A design 100 wide and 50 high in two threads, as the file sees it (y
// growing upward): along the bottom and up the right in the first; after the
// colour change, down the left in the second.
std::vector<uint8_t> FramedDesign() {
  return test::VxfFile({0, 0, 100, 0, 0, 50, 0x80, 0x01, 0, 0, 0x9C, 0, 0, 0xCE, 0x80, 0x10}, {1, 2});
}

Recorder Draw(const std::vector<uint8_t>& bytes, int width, int height, VxfReadStatus expected) {
  MemoryFileOpener files;
  files.Add("d.vxf", bytes);
  Recorder recorder;
  RecordingDeviceContext dc(recorder);
  EXPECT_EQ(DrawDesignThumbnail(files, "d.vxf", dc, width, height), expected);
  return recorder;
}

TEST(DesignThumbnailTest, FitsTheDesignUnturnedWithinTheMarginAndCentresItsShortSide) {
  const Recorder recorder = Draw(FramedDesign(), 100, 60, VxfReadStatus::kOk);
  ASSERT_FALSE(recorder.events.empty());
  const TraceEvent& fill = recorder.events.front();
  EXPECT_EQ(fill.kind, TraceEvent::Kind::kFill);
  EXPECT_EQ(std::vector<int>(fill.values, fill.values + 4), (std::vector<int>{0, 0, 100, 60}));
  EXPECT_EQ(fill.color, kBackgroundColor);

  const std::vector<TraceEvent> lines = recorder.Lines();
  ASSERT_EQ(lines.size(), 3u);
  int minX = 1000, maxX = -1000, minY = 1000, maxY = -1000;
  for (const TraceEvent& line : lines) {
    EXPECT_EQ(line.values[4], 1);
    for (int end : {0, 2}) {
      minX = std::min(minX, line.values[end]);
      maxX = std::max(maxX, line.values[end]);
      minY = std::min(minY, line.values[end + 1]);
      maxY = std::max(maxY, line.values[end + 1]);
    }
  }
  // The width fills the room inside the margin; the height keeps the shape.
  EXPECT_EQ(minX, kThumbnailMargin);
  EXPECT_EQ(maxX, 100 - kThumbnailMargin);
  EXPECT_NEAR(maxY - minY, 47, 1);
  EXPECT_LE(std::abs(minY - (60 - maxY)), 1);
  // Unturned, and upright as the saver draws it: the first line runs along
  // the bottom, left to right.
  EXPECT_EQ(lines[0].values[1], maxY);
  EXPECT_EQ(lines[0].values[3], maxY);
  EXPECT_LT(lines[0].values[0], lines[0].values[2]);
}

TEST(DesignThumbnailTest, EachRunIsDrawnInItsThreadsColour) {
  const CThreadColorTable table;
  const std::vector<TraceEvent> lines = Draw(FramedDesign(), 64, 64, VxfReadStatus::kOk).Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].color, table.LookupThreadColor(1));
  EXPECT_EQ(lines[1].color, table.LookupThreadColor(1));
  EXPECT_EQ(lines[2].color, table.LookupThreadColor(2));
}

TEST(DesignThumbnailTest, ARefusedDesignDrawsNothingAndOneWithoutStitchesOnlyTheBackground) {
  EXPECT_TRUE(Draw({1, 2, 3}, 64, 64, VxfReadStatus::kTruncatedHeader).events.empty());
  const Recorder empty = Draw(test::VxfFile({0x80, 0x10}), 64, 64, VxfReadStatus::kOk);
  ASSERT_EQ(empty.events.size(), 1u);
  EXPECT_EQ(empty.events[0].kind, TraceEvent::Kind::kFill);
  // A single line of stitches is drawn across the middle, not squeezed to nothing.
  const std::vector<TraceEvent> flat = Draw(test::VxfFile({0, 0, 40, 0, 0x80, 0x10}), 64, 64, VxfReadStatus::kOk).Lines();
  ASSERT_EQ(flat.size(), 1u);
  EXPECT_EQ(flat[0].values[0], kThumbnailMargin);
  EXPECT_EQ(flat[0].values[2], 64 - kThumbnailMargin);
  EXPECT_NEAR(flat[0].values[1], 32, 1);
  // Two stitches on one spot: a box without extent still lands in the middle.
  const std::vector<TraceEvent> spot = Draw(test::VxfFile({0, 0, 0, 0, 0x80, 0x10}), 64, 64, VxfReadStatus::kOk).Lines();
  ASSERT_EQ(spot.size(), 1u);
  EXPECT_EQ(std::vector<int>(spot[0].values, spot[0].values + 4), (std::vector<int>{32, 32, 32, 32}));
}

}  // namespace
}  // namespace mirabo
