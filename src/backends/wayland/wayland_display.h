#pragma once

#include <wayland-client.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/wayland/output_layout.h"
#include "platform/screen_metrics.h"

struct xdg_wm_base;
struct zwlr_layer_shell_v1;
struct zxdg_output_manager_v1;
struct zxdg_output_v1;
struct zxdg_decoration_manager_v1;

namespace mirabo {

// An output as a monitor: where it lies on the desktop, in pixels
// (output_layout.h), and its scale.
struct OutputPlace {
  wl_output* output = nullptr;
  Rect rect;
  int scale = 1;
  int logicalWidth = 0;
  int logicalHeight = 0;
};

// The connection to the compositor named by $WAYLAND_DISPLAY and the globals
// the saver uses. It starts by asking until every output's name, scale, mode
// and logical place and size are known; outputs that come or go later are
// told to the window system. A lost connection ends the program with one line
// (exit status 1).
class WaylandDisplay : public ScreenMetrics {
 public:
  WaylandDisplay();
  ~WaylandDisplay() override;
  WaylandDisplay(const WaylandDisplay&) = delete;
  WaylandDisplay& operator=(const WaylandDisplay&) = delete;

  // False when $WAYLAND_DISPLAY is not set, nothing answers there, or the
  // compositor lacks what every window needs (a compositor, shared memory and
  // the desktop shell).
  bool IsOpen() const { return m_display != nullptr; }
  wl_display* display() const { return m_display; }
  wl_compositor* compositor() const { return m_compositor; }
  wl_shm* shm() const { return m_shm; }
  xdg_wm_base* wmBase() const { return m_wmBase; }
  // Null where the compositor offers none (weston, mutter).
  zwlr_layer_shell_v1* layerShell() const { return m_layerShell; }
  zxdg_decoration_manager_v1* decorations() const { return m_decorations; }
  // The seat, bound on the first call: its capabilities come once, right
  // after binding, so it is bound only when its listener is about to be set.
  wl_seat* seat();

  // The outputs whose description is complete, the primary first.
  std::vector<OutputPlace> Outputs() const;
  // The output of `output`, or none.
  std::optional<OutputPlace> Find(wl_output* output) const;
  std::vector<Rect> GetMonitors() override;

  // Runs when an output comes or goes after start-up.
  void SetOutputsChanged(std::function<void()> changed) { m_outputsChanged = std::move(changed); }

  // Ends the program with one line when `result` says a call failed on the
  // connection; returns `result` otherwise.
  int Checked(int result) const;
  [[noreturn]] void ReportLost() const;

  // One output as its events describe it.
  struct Output;

 private:

  static void Global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version);
  static void GlobalRemove(void* data, wl_registry* registry, uint32_t name);
  void AddOutput(uint32_t name, uint32_t version);
  void DescribeLogically(Output& output);
  bool AllOutputsKnown() const;

  wl_display* m_display = nullptr;
  wl_registry* m_registry = nullptr;
  wl_compositor* m_compositor = nullptr;
  wl_shm* m_shm = nullptr;
  xdg_wm_base* m_wmBase = nullptr;
  zwlr_layer_shell_v1* m_layerShell = nullptr;
  zxdg_output_manager_v1* m_outputManager = nullptr;
  zxdg_decoration_manager_v1* m_decorations = nullptr;
  wl_seat* m_seat = nullptr;
  uint32_t m_seatName = 0;  // 0: no seat announced
  uint32_t m_seatVersion = 0;
  std::vector<std::unique_ptr<Output>> m_outputs;
  std::function<void()> m_outputsChanged;
  std::string m_name;
  bool m_started = false;
};

}  // namespace mirabo
