// A whole saver run drawn into a pixel buffer and into cairo's image, side
// by side: the same pictures, tick after tick, text and logo included.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "backends/cairo/surface_pixels.h"
#include "backends/headless/fixed_screen.h"
#include "backends/headless/headless_window_system.h"
#include "backends/headless/memory_input_file.h"
#include "backends/headless/raster_surface.h"
#include "backends/headless/recording_message_boxes.h"
#include "backends/pixels/pixel_buffer_dc.h"
#include "backends/posix/ini_profile.h"
#include "buffer_rgb.h"
#include "headless_platform_fixture.h"
#include "saver/saver_texts.h"
#include "saver/stitch_wnd.h"
#include "text_painters.h"

namespace mirabo {
namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
const char* const kDesigns[] = {"butterfly.vxf", "flower.vxf", "mirabokun.vxf", "rosette.vxf", "sailboat.vxf"};

// A headless window's client area kept in a pixel buffer.
class PixelBufferSurface final : public ClientSurface {
 public:
  explicit PixelBufferSurface(TextPainter& painter) : m_painter(painter) {}
  void Resize(int width, int height) override { buffer = PixelBuffer(width, height); }
  std::unique_ptr<DeviceContext> OpenDC() override {
    return std::make_unique<PixelBufferDC>(buffer, m_painter, kStandardLogPixels);
  }

  PixelBuffer buffer;

 private:
  TextPainter& m_painter;
};

// One full-screen saver on a platform of its own, drawing into `surface`.
class SaverRun {
 public:
  SaverRun(ClientSurface& surface, const std::string& settings, uint32_t seed) : m_windows(surface, m_trace, m_screen) {
    std::string ini = settings + "[Display File List]\n";
    for (size_t i = 0; i < std::size(kDesigns); ++i) {
      std::ifstream file(std::string(SAMPLE_DESIGN_DIR) + "/" + kDesigns[i], std::ios::binary);
      m_files.Add(kDesigns[i], std::vector<uint8_t>{std::istreambuf_iterator<char>(file), {}});
      ini += "File0" + std::to_string(i + 1) + "=" + kDesigns[i] + "\n";
    }
    m_profile = IniProfile::FromText(ini);
    m_random.Seed(seed);
    m_window = std::make_unique<CStitchWnd>(
        false, PlatformServices{m_profile, m_files, m_screen, m_random, m_messages, m_windows});
    EXPECT_TRUE(m_window->Create(kWindowPopup | kWindowVisible, Rect{0, 0, kScreenWidth, kScreenHeight}, 0));
    m_windows.PaintIfInvalid();
  }
  ~SaverRun() { m_windows.DestroyAllWindows(); }
  SaverRun(const SaverRun&) = delete;
  SaverRun& operator=(const SaverRun&) = delete;

  void Run(int ticks) { m_windows.RunTicks(ticks); }

 private:
  IniProfile m_profile;
  MemoryFileOpener m_files;
  FixedScreen m_screen{{kScreenWidth, kScreenHeight}};
  RandomGenerator m_random;
  test::TraceRecorder m_trace;
  RecordingMessageBoxes m_messages{m_trace};
  HeadlessWindowSystem m_windows;
  std::unique_ptr<CStitchWnd> m_window;
};

// The pixels where the buffer differs from the image.
int Differing(const PixelBuffer& buffer, cairo_surface_t* image) {
  SurfacePixels pixels(image);
  int differing = 0;
  for (int y = 0; y < buffer.height; ++y) {
    for (int x = 0; x < buffer.width; ++x) {
      differing += (pixels.Row(y)[x] & 0xFFFFFF) != test::RgbOfBufferPixel(buffer.At(x, y));
    }
  }
  return differing;
}

// The pixels that are not the background.
int Drawn(const PixelBuffer& buffer) {
  return static_cast<int>(std::count_if(buffer.pixels.begin(), buffer.pixels.end(),
                                        [](uint32_t pixel) { return pixel != BufferPixelOf(kBackgroundColor); }));
}

struct RunCase {
  const char* label;
  int penSize;        // the setting's code: 1, 2 or 3 pixels
  int mostDiffering;  // pixels, at any of the looks, as found
};

class SaverRunTest : public testing::TestWithParam<RunCase> {};

// Four designs, each started with its caption and logo, stitched, held and
// cleared, looked at 16 times. One-pixel pens give cairo's pictures exactly;
// wider ones differ where cairo's stroke and the wide-line rule part at the
// outline: the 2-pixel pen in at most 417 of about 150,000 drawn pixels.
TEST_P(SaverRunTest, DrawsThePicturesCairoDraws) {
  const std::string settings = "[Config]\nPenSize=" + std::to_string(GetParam().penSize) +
                               "\nHoldTime=50\nDrawStep=3\nDrawSpeed=1\n";
  test::CairoTextPainter painter;
  PixelBufferSurface bufferSurface(painter);
  RasterSurface imageSurface;
  SaverRun inBuffer(bufferSurface, settings, 11);
  SaverRun inImage(imageSurface, settings, 11);
  int most = 0;
  for (int look = 0; look < 16; ++look) {
    inBuffer.Run(400);
    inImage.Run(400);
    ASSERT_EQ(bufferSurface.buffer.width, kScreenWidth);
    const int differing = Differing(bufferSurface.buffer, imageSurface.surface());
    most = std::max(most, differing);
    EXPECT_GT(Drawn(bufferSurface.buffer), 10000) << look;
  }
  EXPECT_EQ(most, GetParam().mostDiffering);
}

INSTANTIATE_TEST_SUITE_P(Pens, SaverRunTest,
                         testing::Values(RunCase{"OnePixel", 0, 0}, RunCase{"TwoPixels", 1, 417},
                                         RunCase{"ThreePixels", 2, 3}),
                         [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace mirabo
