/*
 * Tracks what each buffer lacks: a commit clears the committed buffer's list and adds the damage
 * to the others, where it accumulates until their own commit.
 */
#include "backends/wayland/buffer_ages.h"

namespace mirabo {

BufferAges::BufferAges(size_t buffers, int width, int height) : m_stale(buffers, DamageList(width, height)) {
  for (DamageList& stale : m_stale) stale.AddWhole();
}

void BufferAges::Committed(size_t buffer, const DamageList& damage) {
  for (size_t other = 0; other < m_stale.size(); ++other) {
    if (other == buffer) {
      m_stale[other].Clear();
    } else {
      m_stale[other].AddAll(damage);
    }
  }
  m_current = static_cast<int>(buffer);
}

}  // namespace mirabo
