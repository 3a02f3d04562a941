#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/window.h"

namespace mirabo {

class CSaverWnd;

// The full-screen windows of one run, one per monitor: what ends one ends
// them all, the activation passing from one to another is no loss, and the
// pointer's moves are measured from where any of them first saw it.
class SaverWindowGroup {
 public:
  void Add(CSaverWnd& window);
  void Remove(CSaverWnd& window);
  bool Contains(const Window* window) const;
  // Asks every window of the group to close.
  void CloseAll();
  // The squared distance of a pointer position, in desktop coordinates, from
  // the first one seen by the group (which the first call records).
  int64_t SquaredDistanceFromFirst(int64_t x, int64_t y);

 private:
  std::vector<CSaverWnd*> m_windows;
  std::optional<std::pair<int64_t, int64_t>> m_firstPointer;
};

}  // namespace mirabo
