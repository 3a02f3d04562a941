/*
 * Saves what the saver draws as PNG files. RunRender reads the options and takes one of two ways:
 * without --frames, one design is drawn whole into the -o file; with it, the animation runs for a
 * number of ticks and is saved as numbered pictures. Both ways build a PictureSaver, whose surface
 * receives the drawing and is then written out.
 */
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "arguments.h"
#include "backends/headless/raster_surface.h"
#include "backends/posix/printable_name.h"
#include "commands.h"
#include "console_messages.h"
#include "headless_saver.h"
#include "saver/setting_table.h"

namespace mirabo::vxf {
namespace {

// No trace is wanted: only the picture.
class NoTrace : public TraceSink {
 public:
  void Record(const TraceEvent& /*event*/) override {}
};

// The saver drawing into one picture, its boxes printed.
struct PictureSaver {
  PictureSaver(ScreenSize screen, uint32_t seed)
      : monitors(screen), windows(surface, sink, monitors), saver(monitors, seed, messages, windows) {}
  // The order of these members matters. The window system is built on the surface, sink and
  // monitors, and the saver on the window system, so each must be declared after what it uses.
  // Destruction runs backwards, so the saver can still destroy its windows through `windows`.
  NoTrace sink;
  RasterSurface surface;
  StderrMessageBoxes messages;
  FixedScreen monitors;
  HeadlessWindowSystem windows;
  HeadlessSaver saver;
};

// The settings that a picture of one design takes from the command line.
struct DesignLook {
  int32_t reduction;
  int32_t rotation;
  int32_t pen;
};

// One showing of one design, drawn completely on the background.
int RenderOneDesign(const std::string& design, const std::string& output, ScreenSize screen, uint32_t seed,
                    const DesignLook& look) {
  PictureSaver picture(screen, seed);
  HeadlessSaver& saver = picture.saver;
  // No settings file is loaded in this mode: these three come from the command line and the rest
  // keep their defaults. They are set before CreateWindows, which reads the profile.
  saver.SetSetting(kReduction, look.reduction);
  saver.SetSetting(kRotation, look.rotation);
  saver.SetSetting(kPenSize, look.pen);
  if (!saver.CreateWindows(0)) return kExitFailure;
  if (!saver.DrawWholeDesign(design)) return kExitFailure;
  std::string reason;
  if (!picture.surface.SavePng(output, reason)) {
    std::fprintf(stderr, "vxf: %s: %s\n", PrintableName(output).c_str(), reason.c_str());
    return kExitFailure;
  }
  return kExitOk;
}

// The animation as the saver runs it, one picture every `every` ticks. A
// preview too narrow for a picture is a mistake of `args`.
int RenderFrames(const std::string& config, const std::string& directory, ScreenSize screen, uint32_t seed,
                 int ticks, int every, int previewWidth, Arguments& args) {
  PictureSaver picture(screen, seed);
  HeadlessSaver& saver = picture.saver;
  if (!saver.LoadSettings(config)) return kExitFailure;
  if (!saver.CreateWindows(previewWidth)) {
    args.Refuse(PreviewTooNarrow(previewWidth));
    return args.ReportMistake();
  }
  std::error_code error;
  // create_directories also returns false when the folder is already there, with `error` clear, so
  // both are tested and an existing folder is accepted.
  if (!std::filesystem::create_directories(directory, error) && error) {
    std::fprintf(stderr, "vxf: %s: cannot make the folder: %s\n", PrintableName(directory).c_str(),
                 error.message().c_str());
    return kExitFailure;
  }
  bool written = true;
  picture.windows.RunTicks(ticks, [&](int tick) {
    // After a failed write the remaining ticks still run but save nothing, so one failure prints
    // one line. `every` must not be 0; RunRender requires at least 1. With `every` 25, tick 50 is
    // saved as frame-000050.png and tick 51 is skipped.
    if (!written || tick % every != 0) return;
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06d.png", tick);
    const std::string path = (std::filesystem::path(directory) / name).string();
    std::string reason;
    written = picture.surface.SavePng(path, reason);
    if (!written) std::fprintf(stderr, "vxf: %s: %s\n", PrintableName(path).c_str(), reason.c_str());
  });
  return written ? kExitOk : kExitFailure;
}

}  // namespace

int RunRender(const std::vector<std::string>& words) {
  Arguments args("render", words, {"o", "screen", "seed", "reduction", "rotation", "pen", "config", "ticks",
                                   "frames", "every", "preview"});
  const ScreenSize screen = args.Screen("screen", {1024, 768});
  // Without --seed the time is the seed, so a picture can be repeated exactly only by giving one.
  const uint32_t seed = args.Seed("seed", static_cast<uint32_t>(std::time(nullptr)));
  const std::string frames = args.Text("frames", "");

  if (frames.empty()) {
    const DesignLook look{args.Int("reduction", Setting(kReduction).defaultValue),
                          args.Int("rotation", Setting(kRotation).defaultValue),
                          args.Int("pen", Setting(kPenSize).defaultValue)};
    const std::string output = args.Text("o", "");
    // The first mistake is the one reported, so a malformed value comes before a missing -o, and
    // that before a missing design file.
    if (output.empty()) args.Refuse("render needs -o OUT.png, the file for the picture");
    args.ExpectPositional({"a design file (or --frames DIR)"});
    if (!args.ok()) return args.ReportMistake();
    return RenderOneDesign(args.positional()[0], output, screen, seed, look);
  }
  // The lower limits keep the tick count from being negative and the step from being 0. A preview
  // width of 0, the default, means full screen.
  const int32_t ticks = args.Int("ticks", 1000, 0);
  const int32_t every = args.Int("every", 1, 1);
  const int32_t previewWidth = args.Int("preview", 0, 0);
  args.ExpectPositional({});
  if (!args.ok()) return args.ReportMistake();
  // The preview width is judged against the screen's proportions in CreateWindows, so `args` goes
  // along to report that late mistake.
  return RenderFrames(args.Text("config", ""), frames, screen, seed, ticks, every, previewWidth, args);
}

}  // namespace mirabo::vxf
