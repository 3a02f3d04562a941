/*
 * Runs the saver headless and writes its trace to stdout. The surface, the message boxes and the
 * window system share one sink, so their lines come out in the order the events reach it. Options
 * are checked before anything is built, and the settings are loaded before the windows are
 * created.
 */
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "arguments.h"
#include "backends/headless/recording_message_boxes.h"
#include "backends/headless/recording_surface.h"
#include "commands.h"
#include "headless_saver.h"

namespace mirabo::vxf {
namespace {

// Prints the trace as it happens. A window line is printed only before a line of that window's own, so that
// windows whose turn draws nothing (an erase) leave no trace.
class PrintingSink : public TraceSink {
 public:
  void Record(const TraceEvent& event) override {
    const auto line = FormatTraceEvent(event);
    // An event without a line is dropped before it can release or clear a held window line.
    if (!line) return;
    if (event.kind == TraceEvent::Kind::kWindow) {
      // A later window line replaces the held one: window 1, window 2, then a drawing prints only
      // window 2 and the drawing.
      m_pendingWindow = line;
      return;
    }
    // A window line left from the turns before must not be printed ahead of the tick's line.
    if (event.kind == TraceEvent::Kind::kTick) m_pendingWindow.reset();
    if (m_pendingWindow) Print(*std::exchange(m_pendingWindow, std::nullopt));
    Print(*line);
  }

 private:
  static void Print(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
  }

  std::optional<std::string> m_pendingWindow;
};

}  // namespace

int RunTrace(const std::vector<std::string>& words) {
  Arguments args("trace", words, {"config", "seed", "screen", "preview", "ticks"});
  const std::string config = args.Text("config", "");
  const uint32_t seed = args.Seed("seed", static_cast<uint32_t>(std::time(nullptr)));
  const std::vector<ScreenSize> screen = args.Monitors("screen", {{1024, 768}});
  const int32_t previewWidth = args.Int("preview", 0, 0);
  const int32_t ticks = args.Int("ticks", 1000, 0);
  args.ExpectPositional({});
  if (!args.ok()) return args.ReportMistake();

  PrintingSink sink;
  RecordingSurface surface(sink);
  RecordingMessageBoxes messages(sink);
  FixedScreen monitors(screen);
  HeadlessWindowSystem windows(surface, sink, monitors);
  HeadlessSaver saver(monitors, seed, messages, windows);
  if (!saver.LoadSettings(config)) return kExitFailure;
  if (!saver.CreateWindows(previewWidth)) {
    args.Refuse(PreviewTooNarrow(previewWidth));
    return args.ReportMistake();
  }
  windows.RunTicks(ticks);
  return kExitOk;
}

}  // namespace mirabo::vxf
