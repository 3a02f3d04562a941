#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "arguments.h"
#include "backends/headless/raster_surface.h"
#include "commands.h"
#include "console_messages.h"
#include "headless_saver.h"

namespace mirabo::vxf {
namespace {

// No trace is wanted; only drawing faults would be news.
class FaultReporter : public TraceSink {
 public:
  void Record(const TraceEvent& event) override {
    if (event.kind == TraceEvent::Kind::kFault) std::fprintf(stderr, "vxf: drawing fault: %s\n", event.text.c_str());
  }
};

// One showing of one design, drawn completely on the background.
int RenderOneDesign(const std::string& design, const std::string& output, ScreenSize screen, uint32_t seed,
                    Arguments& args) {
  FaultReporter sink;
  RasterSurface surface;
  StderrMessageBoxes messages;
  FixedScreen monitors(screen);
  HeadlessWindowSystem windows(surface, sink, monitors);
  HeadlessSaver saver(monitors, seed, messages, windows);
  saver.SetSetting("Reduction", args.Int("reduction", 60));
  saver.SetSetting("Rotation", args.Int("rotation", 1));
  saver.SetSetting("PenSize", args.Int("pen", 1));
  if (!args.ok()) return kExitUsage;
  if (!saver.CreateWindow(0)) return kExitFailure;
  if (!saver.DrawWholeDesign(design)) return kExitFailure;
  std::string reason;
  if (!surface.SavePng(output, reason)) {
    std::fprintf(stderr, "vxf: %s: %s\n", output.c_str(), reason.c_str());
    return kExitFailure;
  }
  return kExitOk;
}

// The animation as the saver runs it, one picture every `every` ticks.
int RenderFrames(const std::string& config, const std::string& directory, ScreenSize screen, uint32_t seed,
                 int ticks, int every, int previewWidth) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  FaultReporter sink;
  RasterSurface surface;
  StderrMessageBoxes messages;
  FixedScreen monitors(screen);
  HeadlessWindowSystem windows(surface, sink, monitors);
  HeadlessSaver saver(monitors, seed, messages, windows);
  if (!saver.LoadSettings(config)) return kExitFailure;
  if (!saver.CreateWindow(previewWidth)) return kExitUsage;
  bool written = true;
  windows.RunTicks(ticks, [&](int tick) {
    if (!written || tick % every != 0) return;
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06d.png", tick);
    const std::string path = (std::filesystem::path(directory) / name).string();
    std::string reason;
    written = surface.SavePng(path, reason);
    if (!written) std::fprintf(stderr, "vxf: %s: %s\n", path.c_str(), reason.c_str());
  });
  return written ? kExitOk : kExitFailure;
}

}  // namespace

int RunRender(const std::vector<std::string>& words) {
  Arguments args(words, {"o", "screen", "seed", "reduction", "rotation", "pen", "config", "ticks", "frames",
                         "every", "preview"});
  const ScreenSize screen = args.Screen("screen", {1024, 768});
  const uint32_t seed = args.Seed("seed", static_cast<uint32_t>(std::time(nullptr)));
  const std::string frames = args.Text("frames", "");
  if (!args.ok()) return kExitUsage;

  if (frames.empty()) {
    const std::string output = args.Text("o", "");
    if (args.positional().size() != 1 || output.empty()) return kExitUsage;
    return RenderOneDesign(args.positional()[0], output, screen, seed, args);
  }
  const int32_t ticks = args.Int("ticks", 1000);
  const int32_t every = args.Int("every", 1);
  const int32_t previewWidth = args.Int("preview", 0);
  if (!args.ok() || !args.positional().empty() || ticks < 0 || every < 1 || previewWidth < 0) return kExitUsage;
  return RenderFrames(args.Text("config", ""), frames, screen, seed, ticks, every, previewWidth);
}

}  // namespace mirabo::vxf
