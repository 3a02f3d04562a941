#include "backends/x11/monitor_order.h"

#include <algorithm>

namespace mirabo {

std::vector<Rect> OrderMonitors(std::vector<ListedMonitor> listed) {
  std::stable_partition(listed.begin(), listed.end(), [](const ListedMonitor& monitor) { return monitor.primary; });
  // Mirrored outputs show one picture: one saver is enough for them.
  std::vector<Rect> distinct;
  for (const ListedMonitor& monitor : listed) {
    if (std::find(distinct.begin(), distinct.end(), monitor.rect) == distinct.end()) distinct.push_back(monitor.rect);
  }
  return distinct;
}

}  // namespace mirabo
