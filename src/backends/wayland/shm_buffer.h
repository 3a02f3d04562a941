#pragma once

#include <cairo.h>
#include <wayland-client.h>

#include <memory>

#include "backends/cairo/cairo_handles.h"
#include "backends/wayland/damage_list.h"

namespace mirabo {

// A picture in memory shared with the compositor: an XRGB8888 wl_buffer and
// a cairo image over the same bytes. Busy from its commit until the
// compositor releases it; a busy buffer is never drawn into.
class ShmBuffer {
 public:
  // Null when the memory cannot be had.
  static std::unique_ptr<ShmBuffer> Create(wl_shm* shm, int width, int height);
  ~ShmBuffer();
  ShmBuffer(const ShmBuffer&) = delete;
  ShmBuffer& operator=(const ShmBuffer&) = delete;

  wl_buffer* buffer() const { return m_buffer; }
  cairo_surface_t* surface() const { return m_surface.get(); }
  bool busy() const { return m_busy; }
  void MarkBusy() { m_busy = true; }
  // Copies the rectangles of `from`, a buffer of the same size.
  void CopyFrom(const ShmBuffer& from, const DamageList& rects);

 private:
  ShmBuffer() = default;
  static void Released(void* data, wl_buffer* buffer);

  wl_buffer* m_buffer = nullptr;
  void* m_memory = nullptr;
  size_t m_size = 0;
  SurfaceHandle m_surface;
  bool m_busy = false;
};

}  // namespace mirabo
