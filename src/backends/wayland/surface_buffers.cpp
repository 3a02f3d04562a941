/*
 * Runs a surface's drawing rounds over its shared buffers. OpenDC or OpenWhole picks a free
 * buffer, brings it up to date and leaves it open in m_open, so later calls in the round get the
 * same one. The boxes drawn gather in m_damage until Commit sends them with the buffer and closes
 * the round. Resize drops the pictures and any open round.
 */
#include "backends/wayland/surface_buffers.h"

#include <cairo.h>

#include "backends/cairo/cairo_dc.h"
#include "backends/wayland/damage_recording_dc.h"

namespace mirabo {

void SurfaceBuffers::Resize(int width, int height, int scale) {
  if (width == m_width && height == m_height && scale == m_scale) return;
  m_width = width;
  m_height = height;
  // The scale is surface state that takes effect at a commit, so it is left for Commit to send
  // along with the first buffer of the new size.
  if (scale != m_scale) m_scaleSent = false;
  m_scale = scale;
  for (auto& buffer : m_buffers) buffer.reset();
  // OpenBuffer looks up the current index without a null check, so the ages must start over
  // whenever the buffers go.
  m_ages = BufferAges(kBuffers, width, height);
  m_open = -1;
  m_damage = DamageList(width, height);
}

bool SurfaceBuffers::CanDraw() const {
  if (m_open >= 0) return true;
  for (const auto& buffer : m_buffers) {
    if (buffer == nullptr || !buffer->busy()) return true;
  }
  return false;
}

// The buffer shown last when the compositor has let it go (nothing to
// copy), else the other one, made on first use.
ShmBuffer* SurfaceBuffers::OpenBuffer() {
  if (m_open >= 0) return m_buffers[static_cast<size_t>(m_open)].get();
  int chosen = -1;
  const int current = m_ages.Current();
  if (current >= 0 && !m_buffers[static_cast<size_t>(current)]->busy()) chosen = current;
  for (size_t i = 0; i < kBuffers && chosen < 0; ++i) {
    if (m_buffers[i] == nullptr || !m_buffers[i]->busy()) chosen = static_cast<int>(i);
  }
  if (chosen < 0) return nullptr;
  auto& buffer = m_buffers[static_cast<size_t>(chosen)];
  if (buffer == nullptr) buffer = ShmBuffer::Create(m_shm, m_width, m_height);
  if (buffer == nullptr) return nullptr;
  // Only the stale rectangles are copied; the source may still be held by the compositor, since it
  // is only read.
  if (current >= 0 && current != chosen) buffer->CopyFrom(*m_buffers[static_cast<size_t>(current)], m_ages.Stale(static_cast<size_t>(chosen)));
  m_open = chosen;
  return buffer.get();
}

std::unique_ptr<DeviceContext> SurfaceBuffers::OpenDC(int logPixelsY) {
  ShmBuffer* buffer = m_width > 0 && m_height > 0 ? OpenBuffer() : nullptr;
  if (buffer == nullptr) {
    SurfaceHandle nowhere(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1));
    return std::make_unique<CairoDeviceContext>(nowhere.get(), logPixelsY);
  }
  return std::make_unique<DamageRecordingDC>(std::make_unique<CairoDeviceContext>(buffer->surface(), logPixelsY),
                                             m_damage, m_height);
}

cairo_surface_t* SurfaceBuffers::OpenWhole() {
  ShmBuffer* buffer = m_width > 0 && m_height > 0 ? OpenBuffer() : nullptr;
  if (buffer == nullptr) return nullptr;
  // The caller paints on the bare cairo surface, past the recording context, so the full area is
  // noted here.
  m_damage.AddWhole();
  return buffer->surface();
}

bool SurfaceBuffers::Commit() {
  // A buffer opened for nothing stays open, and whole, for the next round.
  if (m_open < 0 || m_damage.Empty()) return false;
  ShmBuffer& buffer = *m_buffers[static_cast<size_t>(m_open)];
  cairo_surface_flush(buffer.surface());
  if (!m_scaleSent) {
    wl_surface_set_buffer_scale(m_surface, m_scale);
    m_scaleSent = true;
  }
  wl_surface_attach(m_surface, buffer.buffer(), 0, 0);
  for (const Rect& rect : m_damage.Rects()) {
    wl_surface_damage_buffer(m_surface, rect.left, rect.top, rect.Width(), rect.Height());
  }
  wl_surface_commit(m_surface);
  buffer.MarkBusy();
  // The ages need this round's damage to know what the other buffer now lacks, so this comes
  // before Clear.
  m_ages.Committed(static_cast<size_t>(m_open), m_damage);
  m_damage.Clear();
  m_open = -1;
  return true;
}

}  // namespace mirabo
