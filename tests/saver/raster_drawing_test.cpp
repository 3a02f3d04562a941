// The saver drawing into a real image: stitched pixels carry their thread's
// colour and everything else keeps the background.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "backends/cairo/surface_pixels.h"
#include "backends/headless/raster_surface.h"
#include "design/thread_color_table.h"
#include "headless_platform_fixture.h"
#include "saver/saver_texts.h"
#include "saver/stitch_wnd.h"
#include "vxf_fixture.h"

namespace mirabo {
namespace {

constexpr uint32_t kSky = PixelOf(kBackgroundColor);

// A full-screen 1024 x 768 saver drawing into an image.
class RasterDrawingTest : public testing::Test {
 protected:
  void TearDown() override { m_windows.DestroyAllWindows(); }

  // Reads, prepares and draws a whole design as one showing.
  CStitchWnd& DrawWhole(const std::vector<uint8_t>& design, const std::string& settings) {
    m_platform.profile = IniProfile::FromText(settings);
    m_platform.files.Add("d.vxf", design);
    m_window = std::make_unique<CStitchWnd>(
        false, PlatformServices{m_platform.profile, m_platform.files, m_platform.screen, m_platform.random,
                                m_platform.messages, m_windows});
    EXPECT_TRUE(m_window->Create(kWindowPopup | kWindowVisible, Rect{0, 0, 1024, 768}, 0));
    m_windows.PaintIfInvalid();
    EXPECT_EQ(m_window->DrawWholeDesign("d.vxf"), VxfReadStatus::kOk);
    return *m_window;
  }

  std::map<uint32_t, int> PixelCounts() {
    SurfacePixels pixels(m_surface.surface());
    std::map<uint32_t, int> counts;
    for (int y = 0; y < pixels.Height(); ++y) {
      for (int x = 0; x < pixels.Width(); ++x) ++counts[pixels.Row(y)[x] & 0xFFFFFF];
    }
    return counts;
  }

  uint32_t PixelAt(int x, int y) {
    SurfacePixels pixels(m_surface.surface());
    return pixels.Row(y)[x] & 0xFFFFFF;
  }

  test::HeadlessPlatform m_platform;
  RasterSurface m_surface;
  HeadlessWindowSystem m_windows{m_surface, m_platform.trace, m_platform.screen};
  std::unique_ptr<CStitchWnd> m_window;
};

TEST_F(RasterDrawingTest, StitchesAreDrawnInTheirThreadColoursAndNothingElseChanges) {
  // Red (thread 10) stitches, a colour change, blue (thread 12) stitches, a
  // jump and more blue: 1-pixel lines, unturned, at full size. Display
  // entries: 0-2 red stitches, 3 the colour change, 4-5 blue stitches,
  // 6 the jump, 7-8 blue stitches.
  const std::vector<uint8_t> design = test::VxfFile(
      {0, 0, 40, 0, 0, 30, 0x80, 0x01, 10, 10, 0, 0, 30, 0, 0x80, 0x02, 20, 20, 0, 0, 0, 25, 0x80, 0x10},
      {10, 12});
  CStitchWnd& window = DrawWhole(design, "[Config]\nPenSize=0\nRotation=0\nReduction=100\n");

  const uint32_t red = PixelOf(CThreadColorTable().LookupThreadColor(10));
  const uint32_t blue = PixelOf(CThreadColorTable().LookupThreadColor(12));
  const std::map<uint32_t, int> counts = PixelCounts();
  std::set<uint32_t> colours;
  for (const auto& [pixel, count] : counts) colours.insert(pixel);
  EXPECT_EQ(colours, (std::set<uint32_t>{kSky, red, blue}));
  // 40 + 30 red pixels and 30 + 25 blue ones: each line without its last pixel.
  EXPECT_EQ(counts.at(red), 70);
  EXPECT_EQ(counts.at(blue), 55);

  // Every segment starts at a stitch point, which carries the segment's colour.
  const CStitchPoint* p = window.Design().displayPoints;
  EXPECT_EQ(PixelAt(p[0].x, p[0].y), red);
  EXPECT_EQ(PixelAt(p[1].x, p[1].y), red);
  EXPECT_EQ(PixelAt(p[4].x, p[4].y), blue);
  EXPECT_EQ(PixelAt(p[7].x, p[7].y), blue);
  // Neither the move into the colour change nor the jump is drawn: the
  // pixels halfway along them keep the background.
  EXPECT_EQ(PixelAt((p[2].x + p[4].x) / 2, (p[2].y + p[4].y) / 2), kSky);
  EXPECT_EQ(PixelAt((p[5].x + p[7].x) / 2, (p[5].y + p[7].y) / 2), kSky);
}

TEST_F(RasterDrawingTest, ASampleDesignShowsOnlyItsThreadColoursOnTheBackground) {
  std::ifstream file(std::string(SAMPLE_DESIGN_DIR) + "/rosette.vxf", std::ios::binary);
  const std::vector<uint8_t> design{std::istreambuf_iterator<char>(file), {}};
  ASSERT_FALSE(design.empty());
  CStitchWnd& window = DrawWhole(design, "[Config]\nPenSize=2\n");

  std::set<uint32_t> threadColours;
  const CStitchWnd::DesignView shown = window.Design();
  for (int i = 0; i < shown.colorCount; ++i) threadColours.insert(PixelOf(shown.colors[i]));
  const std::map<uint32_t, int> counts = PixelCounts();
  for (const auto& [pixel, count] : counts) {
    EXPECT_TRUE(pixel == kSky || threadColours.count(pixel) == 1) << std::hex << pixel;
  }
  for (const uint32_t colour : threadColours) EXPECT_GT(counts.count(colour), 0u) << std::hex << colour;
  EXPECT_GT(counts.at(kSky), 1024 * 768 / 2);  // the design covers less than half the screen
}

}  // namespace
}  // namespace mirabo
