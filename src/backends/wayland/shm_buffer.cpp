/*
 * Makes pixel memory that the program and the compositor both map, and gives it two faces: a
 * wl_buffer to attach and a cairo image to draw on. The busy flag is set by the owner at commit
 * and cleared by the compositor's release event. CopyFrom brings one buffer up to date from
 * another.
 */
#include "backends/wayland/shm_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

namespace mirabo {

std::unique_ptr<ShmBuffer> ShmBuffer::Create(wl_shm* shm, int width, int height) {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width);
  // cairo answers -1 for a width it cannot handle, so the stride is checked before it enters the
  // size.
  if (width <= 0 || height <= 0 || stride <= 0) return nullptr;
  const size_t size = static_cast<size_t>(stride) * static_cast<size_t>(height);
  const int fd = memfd_create("mirabokun-buffer", MFD_CLOEXEC);
  if (fd < 0) return nullptr;
  std::unique_ptr<ShmBuffer> made(new ShmBuffer);
  void* memory = ftruncate(fd, static_cast<off_t>(size)) == 0
                     ? mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
                     : MAP_FAILED;
  if (memory == MAP_FAILED) {
    close(fd);
    return nullptr;
  }
  made->m_memory = memory;
  made->m_size = size;
  wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<int32_t>(size));
  // cairo's RGB24 is the same 32-bit pixel as XRGB8888.
  made->m_buffer = wl_shm_pool_create_buffer(pool, 0, width, height, stride, WL_SHM_FORMAT_XRGB8888);
  // The wl_buffer keeps the pool's memory alive and the mapping outlives the descriptor, so both
  // can go here.
  wl_shm_pool_destroy(pool);
  close(fd);
  static const wl_buffer_listener listener = {&ShmBuffer::Released};
  wl_buffer_add_listener(made->m_buffer, &listener, made.get());
  made->m_surface.reset(
      cairo_image_surface_create_for_data(static_cast<unsigned char*>(memory), CAIRO_FORMAT_RGB24, width, height, stride));
  return made;
}

ShmBuffer::~ShmBuffer() {
  // The cairo image points into the mapping, so it goes before munmap.
  m_surface.reset();
  if (m_buffer != nullptr) wl_buffer_destroy(m_buffer);
  if (m_memory != nullptr) munmap(m_memory, m_size);
}

void ShmBuffer::Released(void* data, wl_buffer* /*buffer*/) { static_cast<ShmBuffer*>(data)->m_busy = false; }

void ShmBuffer::CopyFrom(const ShmBuffer& from, const DamageList& rects) {
  cairo_surface_flush(from.surface());
  cairo_surface_flush(surface());
  const int stride = cairo_image_surface_get_stride(surface());
  const unsigned char* source = cairo_image_surface_get_data(from.surface());
  unsigned char* target = cairo_image_surface_get_data(surface());
  for (const Rect& rect : rects.Rects()) {
    const size_t bytes = static_cast<size_t>(rect.Width()) * 4;
    for (int y = rect.top; y < rect.bottom; ++y) {
      // For a stride of 400, top 2 and left 10, the first row starts at byte 840.
      const size_t offset = static_cast<size_t>(y) * static_cast<size_t>(stride) + static_cast<size_t>(rect.left) * 4;
      std::memcpy(target + offset, source + offset, bytes);
    }
  }
  cairo_surface_mark_dirty(surface());
}

}  // namespace mirabo
