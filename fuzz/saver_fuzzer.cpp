// Runs the saver on an arbitrary design with arbitrary stored settings: the
// first 24 bytes are the six numbers of the Config section as stored (any
// 32-bit value), the next byte picks full screen or preview and the screen,
// the rest is the design file. A bounded number of ticks is drawn with the
// cairo image device context, as the Linux programs draw.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "backends/headless/fixed_screen.h"
#include "backends/headless/headless_window_system.h"
#include "backends/headless/memory_input_file.h"
#include "backends/headless/raster_surface.h"
#include "backends/headless/recording_message_boxes.h"
#include "backends/posix/ini_profile.h"
#include "saver/saver_settings.h"
#include "saver/setting_table.h"
#include "saver/stitch_wnd.h"

namespace {

using namespace mirabo;

constexpr size_t kSettingsBytes = 4 * kSettingCount;
// Enough for a design to start, be drawn a while, be held and be cleared at
// the fastest settings; small enough for many runs a second.
constexpr int kTicks = 300;

class NoTrace : public TraceSink {
 public:
  void Record(const TraceEvent& /*event*/) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < kSettingsBytes + 1) return 0;
  IniProfile profile;
  for (const SettingRow& row : SettingTable()) {
    int32_t value = 0;
    std::memcpy(&value, data + 4 * row.id, sizeof value);
    profile.SetValue(kConfigSection, row.valueName, std::to_string(value));
  }
  profile.SetValue(kFileListSection, DesignFileValueName(0), "design.vxf");
  const uint8_t mode = data[kSettingsBytes];
  MemoryFileOpener files;
  files.Add("design.vxf", std::vector<uint8_t>(data + kSettingsBytes + 1, data + size));

  // Small screens keep the drawing cheap; a one-pixel one puts every design
  // beyond its edges.
  const ScreenSize screens[] = {{160, 120}, {1, 1}, {97, 251}, {320, 24}};
  FixedScreen screen(screens[mode % 4]);
  const bool preview = (mode & 4) != 0;
  NoTrace sink;
  RasterSurface surface;
  HeadlessWindowSystem windows(surface, sink, screen);
  RecordingMessageBoxes messages(sink);
  RandomGenerator random;
  random.Seed(mode);

  CStitchWnd window(false, PlatformServices{profile, files, screen, random, messages, windows});
  const ScreenSize full = screen.GetScreenSize();
  const Rect rect =
      preview ? Rect{0, 0, (full.width + 1) / 2, (full.height + 1) / 2} : Rect{0, 0, full.width, full.height};
  if (!window.Create(preview ? kWindowChild | kWindowVisible : kWindowPopup | kWindowVisible, rect, 0)) return 0;
  windows.RunTicks(kTicks);
  windows.DestroyAllWindows();
  return 0;
}
