// What the player costs on the largest design, 64,000 points, at 1280 x 720
// in an image: End from the start, a seek back to the middle, a tick at the
// top speed, and reading and fitting the design anew (n with one design).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "backends/headless/fixed_screen.h"
#include "backends/headless/headless_window_system.h"
#include "backends/headless/memory_input_file.h"
#include "backends/headless/raster_surface.h"
#include "backends/posix/ini_profile.h"
#include "largest_design.h"
#include "player/player_wnd.h"

namespace {

using namespace mirabo;

class NoTrace : public TraceSink {
 public:
  void Record(const TraceEvent& /*event*/) override {}
};

class NoMessages : public MessageBoxes {
 public:
  void ShowMessage(const std::string&, MessageIcon, std::function<void()>) override { std::abort(); }
};

struct LargestDesignPlayer {
  LargestDesignPlayer() {
    files.Add("largest.vxf", bench::LargestDesign());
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
  RasterSurface surface;
  HeadlessWindowSystem windows{surface, trace, screen};
  CPlayerWnd* player = nullptr;  // deletes itself when destroyed
};

// Every stitch drawn forward from the start.
void BM_PlayerEndFromStart(benchmark::State& state) {
  LargestDesignPlayer p;
  for (auto _ : state) {
    state.PauseTiming();
    p.player->SeekTo(0);
    state.ResumeTiming();
    p.player->SeekTo(p.StitchCount());
  }
}
BENCHMARK(BM_PlayerEndFromStart)->Unit(benchmark::kMillisecond);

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
