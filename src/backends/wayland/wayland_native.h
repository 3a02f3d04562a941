#pragma once

#include <wayland-client.h>

#include <cairo.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backends/wayland/surface_buffers.h"
#include "backends/wayland/wayland_window_system.h"
#include "scheduler/scheduled_native_window.h"

struct zwlr_layer_surface_v1;
struct xdg_surface;
struct xdg_toplevel;
struct zxdg_toplevel_decoration_v1;

namespace mirabo {

// One window's surface and its role: a layer surface (full screen or
// background), or a toplevel (framed, or full screen where there is no layer
// shell). Its size follows the compositor's configures.
class WaylandWindowSystem::Native : public ScheduledNativeWindow {
 public:
  enum class Kind { kFullScreen, kBackground, kTopLevel };

  // `output`: the monitor of a full-screen or background window.
  Native(WaylandWindowSystem& system, Window& window, Kind kind, const Rect& rect, std::optional<OutputPlace> output);
  ~Native() override;
  Native(const Native&) = delete;
  Native& operator=(const Native&) = delete;

  // Gives the surface its role and commits it without a buffer, which asks
  // the compositor for the first configure.
  void TakeRole();

  std::unique_ptr<DeviceContext> GetClientDC() override;
  Rect GetClientRect() override { return Rect{0, 0, m_buffers.Width(), m_buffers.Height()}; }
  Rect GetMonitorRect() override;
  void InvalidateAndErase() override { m_eraseWanted = true; }
  void HideCursor() override;
  void PostQuit() override { m_system.m_quit = true; }
  void SetTitle(const std::string& title) override;
  void SetFullScreen(bool fullScreen) override;

  // For a window of the backend's own (a box), before its role is taken: a
  // toplevel of its logical size alone, which the pointer reaches too, and
  // whose keys go to `keys` as symbols (instead of the key handlers).
  void MakeBox(std::function<void(uint32_t symbol)> keys);
  bool takesPointer() const { return m_kind != Kind::kBackground; }
  bool TakesKeySymbols() const { return static_cast<bool>(m_keys); }
  void KeySymbol(uint32_t symbol) const { m_keys(symbol); }
  // Paints the whole surface with `paint`, given a context at the origin and
  // the device pixels to one logical; nothing while no buffer is free.
  void PaintWhole(const std::function<void(cairo_t*, int scale)>& paint);

  // True while the window can be drawn: configured, with a buffer to draw into.
  bool Drawable() const { return m_configured && m_buffers.CanDraw(); }
  // Sends what this round drew, or the configure acked without drawing.
  void Commit();

  Window& window() const { return m_window; }
  Kind kind() const { return m_kind; }
  wl_surface* surface() const { return m_surface; }
  int scale() const { return m_scale; }
  bool m_eraseWanted = false;
  bool m_moved = false;  // the first position has been given

 private:
  friend struct NativeListeners;

  // The compositor's size for the surface, in logical units (0: ours).
  void Configure(int logicalWidth, int logicalHeight);
  void ResizeTo(int logicalWidth, int logicalHeight, int scale);
  void Rescale();

  WaylandWindowSystem& m_system;
  Window& m_window;
  Kind m_kind;
  std::optional<OutputPlace> m_output;
  wl_surface* m_surface;
  zwlr_layer_surface_v1* m_layer = nullptr;
  xdg_surface* m_xdgSurface = nullptr;
  xdg_toplevel* m_toplevel = nullptr;
  zxdg_toplevel_decoration_v1* m_decoration = nullptr;
  SurfaceBuffers m_buffers;
  int m_scale = 1;
  int m_logicalWidth;
  int m_logicalHeight;
  int m_pendingWidth = 0;  // a toplevel's size, until its surface's configure
  int m_pendingHeight = 0;
  // The size before full screen, for a compositor that leaves the size back
  // to us (a configure of 0 by 0).
  int m_windowedWidth = 0;
  int m_windowedHeight = 0;
  bool m_leavingFullScreen = false;
  std::vector<wl_output*> m_entered;  // where a toplevel shows: its scale is theirs
  bool m_configured = false;
  bool m_ackToCommit = false;
  std::string m_title;
  bool m_box = false;
  std::function<void(uint32_t)> m_keys;
};

}  // namespace mirabo
