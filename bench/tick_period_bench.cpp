// How well the X11 loop keeps the saver's tick period: the full-screen saver
// with the default settings and the bundled designs runs 1,000 ticks on the
// display in $DISPLAY (bench/x11_bench.sh gives it a private 1920 x 1080
// Xvfb), and the intervals between ticks are compared with the setting.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "backends/posix/bundled_designs.h"
#include "backends/posix/ini_profile.h"
#include "backends/posix/std_file_opener.h"
#include "backends/x11/x11_connection.h"
#include "backends/x11/x11_message_box.h"
#include "backends/x11/x11_window_system.h"
#include "saver/saver_settings.h"
#include "saver/stitch_wnd.h"

namespace {

using namespace mirabo;
using Clock = std::chrono::steady_clock;

constexpr int kTicks = 1000;

// The saver's drawing window, noting when each tick begins.
class TimedStitchWnd : public CStitchWnd {
 public:
  using CStitchWnd::CStitchWnd;

  void OnTimer(int id) override {
    ticks.push_back(Clock::now());
    CStitchWnd::OnTimer(id);
    if (static_cast<int>(ticks.size()) > kTicks) GetNativeWindow()->PostQuit();
  }

  std::vector<Clock::time_point> ticks;
};

void BM_TickPeriod(benchmark::State& state) {
  X11Connection connection;
  if (!connection.IsOpen()) {
    state.SkipWithError("no X display");
    return;
  }
  IniProfile profile;
  StdFileOpener files;
  RandomGenerator random;
  X11WindowSystem windows(connection);
  X11MessageBoxes messages(windows, "MiraboKun");
  const PlatformServices services{profile,  files,   connection, random,
                                  messages, windows, ListDesigns(SAMPLE_DESIGN_DIR, kMaxDesignFiles)};

  for (auto _ : state) {
    TimedStitchWnd window(false, services);
    const ScreenSize screen = connection.GetScreenSize();
    if (!window.Create(kWindowPopup | kWindowVisible, Rect{0, 0, screen.width, screen.height}, 0)) {
      state.SkipWithError("the window cannot be made");
      return;
    }
    windows.Run();
    // The quit has been taken: this run ends once the window has gone.
    window.GetNativeWindow()->PostClose();
    windows.Run();

    const double period = window.Settings().timerPeriod;
    double sum = 0;
    double sumOfDeviations = 0;
    double worst = 0;
    for (size_t i = 1; i < window.ticks.size(); ++i) {
      const double interval = std::chrono::duration<double, std::milli>(window.ticks[i] - window.ticks[i - 1]).count();
      sum += interval;
      sumOfDeviations += std::abs(interval - period);
      worst = std::max(worst, std::abs(interval - period));
    }
    const double count = static_cast<double>(window.ticks.size() - 1);
    state.counters["period_ms"] = period;
    state.counters["mean_interval_ms"] = sum / count;
    state.counters["mean_deviation_ms"] = sumOfDeviations / count;
    state.counters["worst_deviation_ms"] = worst;
    state.counters["ticks"] = count;
  }
}
BENCHMARK(BM_TickPeriod)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
