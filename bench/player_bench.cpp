// What the player costs on the largest design, 64,000 points, at 1280 x 720
// in an image: End from the start, a seek back to the middle, a tick at the
// top speed, and reading and fitting the design anew (n with one design).
// End also on a design of lines that never repeat, and in an image drawn as
// a window's context draws (wide lines as the cached runs of their step).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backends/cairo/cairo_dc.h"
#include "backends/cairo/cairo_handles.h"
#include "backends/cairo/open_pixel_target.h"

#include "backends/headless/fixed_screen.h"
#include "backends/headless/headless_window_system.h"
#include "backends/headless/memory_input_file.h"
#include "backends/headless/raster_surface.h"
#include "backends/posix/ini_profile.h"
#include "design/vxf_writer.h"
#include "largest_design.h"
#include "silent_sinks.h"
#include "player/player_wnd.h"

namespace {

using namespace mirabo;

using bench::NoMessages;
using bench::NoTrace;

// 63,999 stitches crossing each other within a square, in three colours:
// moves of up to 60 units, summing to 0 over 121 and 127 stitches.
std::vector<uint8_t> CrossingDesign() {
  VxfFileImage image;
  image.threads = {5, 12, 22};
  const int moves = kPointCapacity - 1 - 4;
  for (int i = 0; i < moves; ++i) {
    if (i == moves / 3 || i == 2 * moves / 3) image.stream.insert(image.stream.end(), {0x80, 0x01, 0, 0});
    image.stream.push_back(static_cast<uint8_t>(static_cast<int8_t>(i * 37 % 121 - 60)));
    image.stream.push_back(static_cast<uint8_t>(static_cast<int8_t>(i * 53 % 127 - 63)));
  }
  image.stream.insert(image.stream.end(), {0x80, 0x10});
  image.stitchCount = kPointCapacity - 1;
  return EncodeVxf(image);
}

// An image whose exact pixels and wide lines go the way a window's do.
class WindowLikeSurface : public ClientSurface {
 public:
  void Resize(int width, int height) override {
    m_surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    m_extent = {width, height};
  }
  std::unique_ptr<DeviceContext> OpenDC() override {
    cairo_surface_t* surface = m_surface.get();
    const SurfaceExtent extent = m_extent;
    return std::make_unique<CairoDeviceContext>(surface, extent, kStandardLogPixels,
                                                [surface, extent] { return OpenPixelTarget(surface, extent); });
  }

 private:
  SurfaceHandle m_surface;
  SurfaceExtent m_extent;
};

enum Design { kLargest, kCrossing };
enum Surface { kImage, kWindowLike };

struct LargestDesignPlayer {
  explicit LargestDesignPlayer(Design design = kLargest, Surface kind = kImage)
      : surface(kind == kImage ? std::unique_ptr<ClientSurface>(std::make_unique<RasterSurface>())
                               : std::make_unique<WindowLikeSurface>()) {
    files.Add("largest.vxf", design == kLargest ? bench::LargestDesign() : CrossingDesign());
    player = new CPlayerWnd(PlatformServices{profile, files, screen, random, messages, windows}, {"largest.vxf"});
    if (!player->CreatePlayer(1280, 720)) std::abort();
    windows.PaintIfInvalid();
    player->TogglePause();
  }
  ~LargestDesignPlayer() { windows.DestroyAllWindows(); }
  int32_t StitchCount() const { return player->State().stitchCount; }

  IniProfile profile;
  MemoryFileOpener files;
  FixedScreen screen{{1920, 1080}};
  RandomGenerator random;
  NoMessages messages;
  NoTrace trace;
  std::unique_ptr<ClientSurface> surface;
  HeadlessWindowSystem windows{*surface, trace, screen};
  CPlayerWnd* player = nullptr;  // deletes itself when destroyed
};

// Every stitch drawn forward from the start. Arguments: the design, the surface.
void BM_PlayerEndFromStart(benchmark::State& state) {
  LargestDesignPlayer p(static_cast<Design>(state.range(0)), static_cast<Surface>(state.range(1)));
  for (auto _ : state) {
    state.PauseTiming();
    p.player->SeekTo(0);
    state.ResumeTiming();
    p.player->SeekTo(p.StitchCount());
  }
}
BENCHMARK(BM_PlayerEndFromStart)
    ->ArgNames({"crossing", "window_like"})
    ->Args({kLargest, kImage})
    ->Args({kLargest, kWindowLike})
    ->Args({kCrossing, kImage})
    ->Args({kCrossing, kWindowLike})
    ->Unit(benchmark::kMillisecond);

// The view cleared and half the stitches drawn again.
void BM_PlayerSeekBackToTheMiddle(benchmark::State& state) {
  LargestDesignPlayer p;
  for (auto _ : state) {
    state.PauseTiming();
    p.player->SeekTo(p.StitchCount());
    state.ResumeTiming();
    p.player->SeekTo(p.StitchCount() / 2);
  }
}
BENCHMARK(BM_PlayerSeekBackToTheMiddle)->Unit(benchmark::kMillisecond);

// One tick at the top speed: 614 or 615 stitches, the marks, the status line and the timeline.
void BM_PlayerTickAtTopSpeed(benchmark::State& state) {
  LargestDesignPlayer p;
  while (p.player->State().speed < kFastestPlaySpeed) p.player->ChangeSpeed(true);
  p.player->TogglePause();
  for (auto _ : state) {
    if (p.player->State().paused) {
      state.PauseTiming();
      p.player->TogglePause();  // at the end: from the start again
      state.ResumeTiming();
    }
    p.windows.RunTicks(1);
  }
}
BENCHMARK(BM_PlayerTickAtTopSpeed)->Unit(benchmark::kMicrosecond);

// Reading, normalising and fitting the design, then drawing its start.
void BM_PlayerLoadAndFit(benchmark::State& state) {
  LargestDesignPlayer p;
  for (auto _ : state) {
    p.player->ShowNextDesign();
    p.windows.PaintIfInvalid();
  }
}
BENCHMARK(BM_PlayerLoadAndFit)->Unit(benchmark::kMillisecond);

}  // namespace
