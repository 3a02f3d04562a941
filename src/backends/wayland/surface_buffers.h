#pragma once

#include <wayland-client.h>

#include <array>
#include <memory>

#include "backends/wayland/buffer_ages.h"
#include "backends/wayland/damage_list.h"
#include "backends/wayland/shm_buffer.h"
#include "platform/device_context.h"

namespace mirabo {

// The two buffers of a surface, drawn into in turn. A round of the loop
// draws into one buffer (made whole first from the one shown last, see
// buffer_ages.h), and its commit sends only the rectangles drawn.
class SurfaceBuffers {
 public:
  static constexpr size_t kBuffers = 2;

  SurfaceBuffers(wl_shm* shm, wl_surface* surface) : m_shm(shm), m_surface(surface) {}

  // A new size in pixels, at `scale`: the old pictures go.
  void Resize(int width, int height, int scale);
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  // True while drawing has somewhere to go this round: a buffer already
  // opened, or one the compositor does not hold.
  bool CanDraw() const;
  // A context drawing into this round's buffer; with none to be had, one
  // whose drawing goes nowhere (the loop holds the timers and erases then,
  // so nothing is drawn that way).
  std::unique_ptr<DeviceContext> OpenDC(int logPixelsY);
  // This round's buffer for a picture painted whole; null with none to be had.
  cairo_surface_t* OpenWhole();
  // Attaches this round's buffer with its damage and commits; false, and
  // nothing sent, when nothing was drawn.
  bool Commit();

 private:
  ShmBuffer* OpenBuffer();

  wl_shm* m_shm;
  wl_surface* m_surface;
  int m_width = 0;
  int m_height = 0;
  int m_scale = 1;
  bool m_scaleSent = false;
  std::array<std::unique_ptr<ShmBuffer>, kBuffers> m_buffers;
  BufferAges m_ages{kBuffers, 0, 0};
  int m_open = -1;  // the buffer drawn into this round
  DamageList m_damage;
};

}  // namespace mirabo
