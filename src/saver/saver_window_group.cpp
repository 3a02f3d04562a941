/*
 * Keeps non-owning pointers to the windows that close together, and the one pointer origin they
 * share.
 */
#include "saver/saver_window_group.h"

#include <algorithm>

#include "saver/saver_wnd.h"

namespace mirabo {

void SaverWindowGroup::Add(CSaverWnd& window) { m_windows.push_back(&window); }

// A window leaves on OnDestroy and again in its destructor; the second call finds nothing to
// erase.
void SaverWindowGroup::Remove(CSaverWnd& window) { std::erase(m_windows, &window); }

bool SaverWindowGroup::Contains(const Window* window) const {
  return std::find(m_windows.begin(), m_windows.end(), window) != m_windows.end();
}

void SaverWindowGroup::CloseAll() {
  for (CSaverWnd* window : m_windows) {
    if (NativeWindow* native = window->GetNativeWindow()) native->PostClose();
  }
}

int64_t SaverWindowGroup::SquaredDistanceFromFirst(int64_t x, int64_t y) {
  if (!m_firstPointer) m_firstPointer = {x, y};
  // From (100, 100) to (103, 101) gives 10.
  const int64_t dx = m_firstPointer->first - x;
  const int64_t dy = m_firstPointer->second - y;
  return dx * dx + dy * dy;
}

}  // namespace mirabo
