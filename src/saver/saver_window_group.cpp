#include "saver/saver_window_group.h"

#include <algorithm>

#include "saver/saver_wnd.h"

namespace mirabo {

void SaverWindowGroup::Add(CSaverWnd& window) { m_windows.push_back(&window); }

void SaverWindowGroup::Remove(CSaverWnd& window) { std::erase(m_windows, &window); }

bool SaverWindowGroup::Contains(const Window* window) const {
  return std::find(m_windows.begin(), m_windows.end(), window) != m_windows.end();
}

void SaverWindowGroup::CloseAll() {
  for (CSaverWnd* window : m_windows) {
    if (NativeWindow* native = window->GetNativeWindow()) native->PostClose();
  }
}

}  // namespace mirabo
