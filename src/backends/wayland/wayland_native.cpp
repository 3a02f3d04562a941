/*
 * Carries a window from a bare wl_surface to drawn content, with the buffers in device pixels and
 * the protocol's sizes in logical units. The title and any box settings go in first, then TakeRole
 * picks a layer surface or a toplevel and asks for a size. The compositor's answers come through
 * NativeListeners into Configure, which resizes the buffers, marks the window for erasing and
 * notes that a commit is owed. Nothing counts as drawable before the first configure. Commit then
 * sends the drawing, or the bare acknowledgement when nothing was drawn.
 */
#include "backends/wayland/wayland_native.h"

#include <algorithm>
#include <utility>

#include "backends/cairo/cairo_handles.h"

#include "backends/wayland/layer_shell_protocol.h"
#include "xdg-decoration-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace mirabo {

namespace {

constexpr const char* kAppId = "mirabokun";
constexpr const char* kLayerNamespace = "mirabokun";

}  // namespace

// The listeners of a window's surface and role, which reach its private parts.
struct NativeListeners {
  using Native = WaylandWindowSystem::Native;

  static void LayerConfigure(void* data, zwlr_layer_surface_v1* layer, uint32_t serial, uint32_t width,
                             uint32_t height) {
    // The ack takes effect with the next commit, which Configure sees to by setting m_ackToCommit.
    // A width or height of 0 leaves the size to us.
    zwlr_layer_surface_v1_ack_configure(layer, serial);
    static_cast<Native*>(data)->Configure(static_cast<int>(width), static_cast<int>(height));
  }
  // The output went, or the compositor wants the surface gone: as a close.
  static void LayerClosed(void* data, zwlr_layer_surface_v1* /*layer*/) {
    auto& native = *static_cast<Native*>(data);
    native.m_system.m_scheduler.PostClose(native);
  }

  // Ends a configure sequence: the size that ToplevelConfigure set aside is applied only here,
  // together with the ack of its serial.
  static void SurfaceConfigure(void* data, xdg_surface* surface, uint32_t serial) {
    xdg_surface_ack_configure(surface, serial);
    auto& native = *static_cast<Native*>(data);
    native.Configure(native.m_pendingWidth, native.m_pendingHeight);
  }
  static void ToplevelConfigure(void* data, xdg_toplevel* /*toplevel*/, int32_t width, int32_t height,
                                wl_array* /*states*/) {
    auto& native = *static_cast<Native*>(data);
    native.m_pendingWidth = width;
    native.m_pendingHeight = height;
  }
  // The close button, as X's: the system command, then the close.
  static void ToplevelClose(void* data, xdg_toplevel* /*toplevel*/) {
    auto& native = *static_cast<Native*>(data);
    // A handler that answers true has taken over the close, as the message box does by posting its
    // own; otherwise the window is closed here.
    if (!CallHandler(native.m_window, &Window::OnSysCommand, kSysCommandClose)) native.PostClose();
  }

  static void Enter(void* data, wl_surface* /*surface*/, wl_output* output) {
    auto& native = *static_cast<Native*>(data);
    native.m_entered.push_back(output);
    native.Rescale();
  }
  static void Leave(void* data, wl_surface* /*surface*/, wl_output* output) {
    auto& native = *static_cast<Native*>(data);
    // Dropping the output first lets Rescale fall back to the scale of those that remain.
    std::erase(native.m_entered, output);
    native.Rescale();
  }
};

namespace {

// libwayland keeps the address of a listener table and makes no copy, so these need static
// storage.
const zwlr_layer_surface_v1_listener kLayerListener = {&NativeListeners::LayerConfigure, &NativeListeners::LayerClosed};
const xdg_surface_listener kXdgSurfaceListener = {&NativeListeners::SurfaceConfigure};
// The wm_base is bound at version 2: the later events never come.
const xdg_toplevel_listener kToplevelListener = {&NativeListeners::ToplevelConfigure, &NativeListeners::ToplevelClose,
                                                 nullptr, nullptr};
const wl_surface_listener kSurfaceListener = {&NativeListeners::Enter, &NativeListeners::Leave};

}  // namespace

// Members are initialised in the header's order, so m_surface exists by the time m_buffers takes
// it. With an output, `rect` is not used: 1920 by 1080 logical at scale 2 gives buffers of 3840 by
// 2160. Without one the scale starts at 1 and follows the outputs entered later.
WaylandWindowSystem::Native::Native(WaylandWindowSystem& system, Window& window, Kind kind, const Rect& rect,
                                    std::optional<OutputPlace> output)
    : ScheduledNativeWindow(system.m_scheduler),
      m_system(system),
      m_window(window),
      m_kind(kind),
      m_output(output),
      m_surface(wl_compositor_create_surface(system.m_display.compositor())),
      m_buffers(system.m_display.shm(), m_surface),
      m_scale(output ? output->scale : 1),
      m_logicalWidth(output ? output->logicalWidth : rect.Width()),
      m_logicalHeight(output ? output->logicalHeight : rect.Height()) {
  wl_surface_add_listener(m_surface, &kSurfaceListener, this);
  // A full-screen window's rectangle is its output's pixels.
  m_buffers.Resize(m_logicalWidth * m_scale, m_logicalHeight * m_scale, m_scale);
}

// The order is the protocol's: the decoration goes before its toplevel, the toplevel before its
// xdg_surface, and the role objects before the wl_surface. Whichever role was not taken is still
// null.
WaylandWindowSystem::Native::~Native() {
  if (m_decoration != nullptr) zxdg_toplevel_decoration_v1_destroy(m_decoration);
  if (m_toplevel != nullptr) xdg_toplevel_destroy(m_toplevel);
  if (m_xdgSurface != nullptr) xdg_surface_destroy(m_xdgSurface);
  if (m_layer != nullptr) zwlr_layer_surface_v1_destroy(m_layer);
  wl_surface_destroy(m_surface);
}

// Reads m_box and m_title, so MakeBox has to come before it. Without a layer shell a background
// window also ends up as a full-screen toplevel.
void WaylandWindowSystem::Native::TakeRole() {
  const WaylandDisplay& display = m_system.m_display;
  zwlr_layer_shell_v1* layerShell = display.layerShell();
  if (m_kind != Kind::kTopLevel && layerShell != nullptr) {
    const bool background = m_kind == Kind::kBackground;
    m_layer = zwlr_layer_shell_v1_get_layer_surface(
        layerShell, m_surface, m_output ? m_output->output : nullptr,
        background ? ZWLR_LAYER_SHELL_V1_LAYER_BACKGROUND : ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, kLayerNamespace);
    zwlr_layer_surface_v1_add_listener(m_layer, &kLayerListener, this);
    // Anchoring to all four edges is what permits the size of 0 by 0 below; the protocol treats a
    // zero size without opposite anchors as an error.
    zwlr_layer_surface_v1_set_anchor(m_layer, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                                                  ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT |
                                                  ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
    // The compositor gives the output's size; nothing moves aside for it.
    zwlr_layer_surface_v1_set_size(m_layer, 0, 0);
    // With -1 the surface reaches the output's edges even beneath a panel's reserved strip; 0
    // would have it moved clear of the strip.
    zwlr_layer_surface_v1_set_exclusive_zone(m_layer, -1);
    // The overlay gets the keyboard without a click, while a background never takes it from the
    // windows above.
    zwlr_layer_surface_v1_set_keyboard_interactivity(
        m_layer, background ? ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_NONE
                            : ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_EXCLUSIVE);
  } else {
    m_xdgSurface = xdg_wm_base_get_xdg_surface(display.wmBase(), m_surface);
    xdg_surface_add_listener(m_xdgSurface, &kXdgSurfaceListener, this);
    m_toplevel = xdg_surface_get_toplevel(m_xdgSurface);
    xdg_toplevel_add_listener(m_toplevel, &kToplevelListener, this);
    xdg_toplevel_set_app_id(m_toplevel, kAppId);
    if (!m_title.empty()) xdg_toplevel_set_title(m_toplevel, m_title.c_str());
    if (m_kind != Kind::kTopLevel) {
      xdg_toplevel_set_fullscreen(m_toplevel, m_output ? m_output->output : nullptr);
    } else if (m_box) {
      // A dialog's fixed size: compositors float it.
      xdg_toplevel_set_min_size(m_toplevel, m_logicalWidth, m_logicalHeight);
      // Equal minimum and maximum sizes mark the window as not resizable. Both are in logical
      // units and apply with the commit below.
      xdg_toplevel_set_max_size(m_toplevel, m_logicalWidth, m_logicalHeight);
    }
    // Asked for before any buffer is attached, as the decoration protocol requires. Without the
    // manager the toplevel is left as it is.
    if (m_kind == Kind::kTopLevel && display.decorations() != nullptr) {
      m_decoration = zxdg_decoration_manager_v1_get_toplevel_decoration(display.decorations(), m_toplevel);
      zxdg_toplevel_decoration_v1_set_mode(m_decoration, ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE);
    }
  }
  wl_surface_commit(m_surface);
}

// Ticks and erases wait for a free buffer, but an input handler draws at once
// (the player's keys and drags): with both buffers held its drawing would be
// lost, so the window is erased whole once one is free, and draws it again.
std::unique_ptr<DeviceContext> WaylandWindowSystem::Native::GetClientDC() {
  if (!m_buffers.CanDraw()) m_eraseWanted = true;
  // The context's log pixels grow with the scale: at scale 2 it gets twice the standard value.
  return m_buffers.OpenDC(kStandardLogPixels * m_scale);
}

// A toplevel answers with the first output it entered that the display still knows. Before it has
// entered one, the first monitor stands in, so the monitor list must not be empty.
Rect WaylandWindowSystem::Native::GetMonitorRect() {
  if (m_output) return m_output->rect;
  for (wl_output* output : m_entered) {
    if (const std::optional<OutputPlace> place = m_system.m_display.Find(output)) return place->rect;
  }
  return m_system.m_display.GetMonitors().front();
}

void WaylandWindowSystem::Native::HideCursor() { m_system.m_seat.HidePointerOver(m_surface); }

// Kept for the role when the window has none yet (set during its creation).
void WaylandWindowSystem::Native::SetTitle(const std::string& title) {
  m_title = title;
  if (m_toplevel != nullptr) xdg_toplevel_set_title(m_toplevel, title.c_str());
}

// Only asks: the size changes when the compositor's configure arrives. Boxes, layer surfaces and
// windows without a role yet ignore the call.
void WaylandWindowSystem::Native::SetFullScreen(bool fullScreen) {
  if (m_kind != Kind::kTopLevel || m_box || m_toplevel == nullptr) return;
  if (fullScreen) {
    m_windowedWidth = m_logicalWidth;
    m_windowedHeight = m_logicalHeight;
    xdg_toplevel_set_fullscreen(m_toplevel, nullptr);
  } else {
    m_leavingFullScreen = true;
    xdg_toplevel_unset_fullscreen(m_toplevel);
  }
}

// The first configure erases, as X's first exposure does; so does a new size.
void WaylandWindowSystem::Native::Configure(int logicalWidth, int logicalHeight) {
  // Leaving full screen, a 0 by 0 configure means the old size. A window of 800 by 600 that filled
  // 1920 by 1080 goes back to 800 by 600 here; the fallback further down would keep it at 1920 by
  // 1080.
  if (m_leavingFullScreen && (logicalWidth <= 0 || logicalHeight <= 0)) {
    logicalWidth = m_windowedWidth;
    logicalHeight = m_windowedHeight;
  }
  m_leavingFullScreen = false;
  // A box keeps its size, whatever a tiling compositor offers.
  if (logicalWidth <= 0 || logicalHeight <= 0 || m_box) {
    logicalWidth = m_logicalWidth;
    logicalHeight = m_logicalHeight;
  }
  const bool first = !m_configured;
  m_configured = true;
  // Even if this configure brings no drawing, its ack needs a commit to take effect.
  m_ackToCommit = true;
  const int width = m_buffers.Width(), height = m_buffers.Height();
  ResizeTo(logicalWidth, logicalHeight, m_scale);
  // The comparison is in device pixels, so a configure that changes only the window's state, such
  // as its activation, causes no repaint.
  if (first || width != m_buffers.Width() || height != m_buffers.Height()) m_eraseWanted = true;
}

void WaylandWindowSystem::Native::ResizeTo(int logicalWidth, int logicalHeight, int scale) {
  m_logicalWidth = logicalWidth;
  m_logicalHeight = logicalHeight;
  const int width = logicalWidth * scale, height = logicalHeight * scale;
  const bool resized = width != m_buffers.Width() || height != m_buffers.Height();
  m_buffers.Resize(width, height, scale);
  // Called after the buffers have changed, so a handler that asks for the client rectangle gets
  // the new size. The size is in device pixels: 400 by 300 logical at scale 2 arrives as 800 by
  // 600.
  if (resized) CallHandler(m_window, &Window::OnSize, width, height);
}

// A toplevel is drawn at the largest scale of the outputs it shows on.
void WaylandWindowSystem::Native::Rescale() {
  // The other kinds keep the scale of the output they were made for.
  if (m_kind != Kind::kTopLevel) return;
  // With no known output entered the scale is 1. A window across outputs of scale 1 and 2 is drawn
  // at 2, and returns to 1 once it leaves the second.
  int scale = 1;
  for (wl_output* output : m_entered) {
    if (const std::optional<OutputPlace> place = m_system.m_display.Find(output)) scale = std::max(scale, place->scale);
  }
  if (scale == m_scale) return;
  m_scale = scale;
  ResizeTo(m_logicalWidth, m_logicalHeight, scale);
  // Before the first configure there is nothing to repaint or commit; Configure sets both flags
  // itself when it comes.
  if (m_configured) {
    m_eraseWanted = true;
    m_ackToCommit = true;
  }
}

// Setting `keys` is what makes TakesKeySymbols true, so an empty function would leave the keys
// with the usual handlers.
void WaylandWindowSystem::Native::MakeBox(std::function<void(uint32_t symbol)> keys) {
  m_box = true;
  m_keys = std::move(keys);
}

void WaylandWindowSystem::Native::PaintWhole(const std::function<void(cairo_t*, int scale)>& paint) {
  cairo_surface_t* surface = m_buffers.OpenWhole();
  if (surface == nullptr) return;
  ContextHandle cr(cairo_create(surface));
  paint(cr.get(), m_scale);
  // The context is finished before the flush, which completes cairo's pending drawing in the
  // buffer's memory ahead of the commit.
  cr.reset();
  cairo_surface_flush(surface);
}

void WaylandWindowSystem::Native::Commit() {
  // A commit of drawn content carries the ack with it; the bare commit is for a round that drew
  // nothing but still owes one.
  if (!m_buffers.Commit() && m_ackToCommit) wl_surface_commit(m_surface);
  m_ackToCommit = false;
}

}  // namespace mirabo
