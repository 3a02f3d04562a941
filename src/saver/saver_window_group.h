#pragma once

#include <vector>

#include "platform/window.h"

namespace mirabo {

class CSaverWnd;

// The full-screen windows of one run, one per monitor: what ends one ends
// them all, and the activation passing from one to another is no loss.
class SaverWindowGroup {
 public:
  void Add(CSaverWnd& window);
  void Remove(CSaverWnd& window);
  bool Contains(const Window* window) const;
  // Asks every window of the group to close.
  void CloseAll();

 private:
  std::vector<CSaverWnd*> m_windows;
};

}  // namespace mirabo
