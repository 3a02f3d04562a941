#pragma once

#include <cstddef>
#include <vector>

#include "backends/wayland/damage_list.h"

namespace mirabo {

// Which part of the picture each buffer of a surface lacks. The picture is
// kept in the buffers themselves: before a buffer is drawn into, what was
// drawn into the others since it was last the one shown is copied into it
// from the buffer shown last, so a tick draws only its own few stitches.
class BufferAges {
 public:
  // Every buffer lacks the whole picture at first.
  BufferAges(size_t buffers, int width, int height);

  // The buffer committed last; -1 before the first commit.
  int Current() const { return m_current; }
  // What `buffer` must take from the current buffer before it is drawn into:
  // nothing for the current one itself.
  const DamageList& Stale(size_t buffer) const { return m_stale.at(buffer); }
  // `buffer`, made whole from the current one, was drawn into where
  // `damage` says and committed: it is current, and every other lacks that.
  void Committed(size_t buffer, const DamageList& damage);

 private:
  std::vector<DamageList> m_stale;
  int m_current = -1;
};

}  // namespace mirabo
