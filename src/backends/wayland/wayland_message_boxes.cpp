#include "backends/wayland/wayland_message_boxes.h"

#include <cstdio>
#include <sstream>

namespace mirabo {

std::string MessageAsLine(const std::string& title, const std::string& text) {
  std::istringstream lines(text);
  std::string line, joined = title + ":";
  while (std::getline(lines, line)) {
    if (!line.empty()) joined += " " + line;
  }
  return joined;
}

void ShowWaylandMessageBox(WaylandWindowSystem& /*windows*/, const std::string& title, const std::string& text,
                           MessageIcon /*icon*/, std::function<void()> closed) {
  std::fprintf(stderr, "mirabokun: %s\n", MessageAsLine(title, text).c_str());
  if (closed) closed();
}

}  // namespace mirabo
