// What drawing costs: one tick of the animation at the largest step, a whole
// design of 64,000 points drawn at full HD and saved as a PNG (what vxf render
// does), and the same design as a 256-pixel thumbnail, read to written (what
// vxf thumbnail does).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "backends/cairo/png_writer.h"
#include "backends/cairo/thumbnail_picture.h"
#include "backends/headless/fixed_screen.h"
#include "backends/headless/headless_window_system.h"
#include "backends/headless/memory_input_file.h"
#include "backends/headless/raster_surface.h"
#include "backends/posix/ini_profile.h"
#include "design/thread_color_table.h"
#include "design/vxf_reader.h"
#include "geometry/normalisation.h"
#include "geometry/stitch_runs.h"
#include "largest_design.h"
#include "silent_sinks.h"
#include "saver/stitch_wnd.h"

namespace {

using namespace mirabo;

using bench::NoMessages;
using bench::NoTrace;

// A full-screen saver window at 1920 x 1080 drawing into an image, with the
// largest design read and prepared.
struct FullHdSaver {
  explicit FullHdSaver(int drawStepCode) {
    profile.SetValue(kConfigSection, "DrawStep", std::to_string(drawStepCode));
    profile.SetValue(kFileListSection, "File01", "largest.vxf");
    files.Add("largest.vxf", bench::LargestDesign());
    window = std::make_unique<CStitchWnd>(
        false, PlatformServices{profile, files, screen, random, messages, windows});
    if (!window->Create(kWindowPopup | kWindowVisible, Rect{0, 0, 1920, 1080}, 0)) std::abort();
    windows.PaintIfInvalid();
    ShowAgain();
  }
  // The design read and laid out anew, to be drawn from its start; the same
  // placement every time.
  void ShowAgain() {
    random.Seed(1);
    if (window->ShowDesign("largest.vxf") != VxfReadStatus::kOk) std::abort();
  }
  ~FullHdSaver() { windows.DestroyAllWindows(); }

  IniProfile profile;
  MemoryFileOpener files;
  FixedScreen screen{{1920, 1080}};
  RandomGenerator random;
  NoMessages messages;
  NoTrace trace;
  RasterSurface surface;
  HeadlessWindowSystem windows{surface, trace, screen};
  std::unique_ptr<CStitchWnd> window;
};

// A drawing tick: open the client context, draw up to 5 stitches, release it.
void BM_DrawingTickDrawStep5(benchmark::State& state) {
  FullHdSaver saver(3);
  CStitchWnd& window = *saver.window;
  for (auto _ : state) {
    const auto dc = window.GetNativeWindow()->GetClientDC();
    if (window.DrawStitches(*dc) == 1) {
      state.PauseTiming();  // once in 12,800 ticks: reading is measured elsewhere
      saver.ShowAgain();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_DrawingTickDrawStep5)->Unit(benchmark::kMicrosecond);

// A design start's caption: its width measured in its font, then the text
// drawn in its cell. Nothing of the font outlives the tick but what the
// context keeps for the next one.
void BM_CaptionDrawing(benchmark::State& state) {
  FullHdSaver saver(3);
  CStitchWnd& window = *saver.window;
  for (auto _ : state) {
    const auto dc = window.GetNativeWindow()->GetClientDC();
    window.DrawCaption(*dc);
  }
}
BENCHMARK(BM_CaptionDrawing)->Unit(benchmark::kMicrosecond);

void BM_WholeDesignToPng(benchmark::State& state) {
  FullHdSaver saver(3);
  CStitchWnd& window = *saver.window;
  const auto path = (std::filesystem::temp_directory_path() / "mirabokun-bench-design.png").string();
  for (auto _ : state) {
    state.PauseTiming();
    saver.ShowAgain();
    state.ResumeTiming();
    const auto dc = window.GetNativeWindow()->GetClientDC();
    while (window.DrawStitches(*dc) == 0) {
    }
    std::string reason;
    if (!saver.surface.SavePng(path, reason)) std::abort();
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_WholeDesignToPng)->Unit(benchmark::kMillisecond);

// Every step of vxf thumbnail but starting the process: reading, normalising
// at full size, the runs in thread colours, drawing and saving.
void BM_ThumbnailToPng(benchmark::State& state) {
  const std::vector<uint8_t> bytes = bench::LargestDesign();
  std::vector<CStitchPoint> points(kPointCapacity);
  const CThreadColorTable colorTable;
  const auto path = (std::filesystem::temp_directory_path() / "mirabokun-bench-thumbnail.png").string();
  for (auto _ : state) {
    MemoryInputFile file(bytes.data(), bytes.size());
    const VxfReadResult read = ReadVxf(file, points.data());
    if (read.status != VxfReadStatus::kOk) std::abort();
    BoundingBox box;
    NormaliseDesign(points.data(), 100, box);
    LineDrawing drawing;
    drawing.minX = box.minX;
    drawing.minY = box.minY;
    drawing.maxX = box.maxX;
    drawing.maxY = box.maxY;
    for (const StitchRun& run : FindStitchRuns(points.data(), read.header.colorCount)) {
      drawing.polylines.push_back({colorTable.LookupThreadColor(read.threads[run.colorIndex]), drawing.points.size(),
                                   static_cast<size_t>(run.count)});
      for (int32_t i = run.first; i < run.first + run.count; ++i) drawing.points.push_back({points[i].x, points[i].y});
    }
    const SurfaceHandle picture = DrawThumbnail(drawing, static_cast<int>(state.range(0)));
    std::string reason;
    if (!WritePng(picture.get(), path, reason)) std::abort();
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_ThumbnailToPng)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace
