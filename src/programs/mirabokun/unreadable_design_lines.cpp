/*
 * Turns a failed design read into one line on stderr worded by its status, and remembers the paths
 * so that a repeat prints nothing.
 */
#include "unreadable_design_lines.h"

#include <cstdio>

#include "backends/posix/printable_name.h"

namespace mirabo {

std::string UnreadableDesignLine(const std::string& path, VxfReadStatus status) {
  const std::string name = PrintableName(path);
  if (status == VxfReadStatus::kCannotOpen) return "the design file cannot be opened: " + name;
  return "not a design file: " + name + " (" + DescribeVxfReadStatus(status) + ")";
}

void UnreadableDesignLines::Report(const std::string& path, VxfReadStatus status) {
  // insert gives false for a path already in the set, even when its status has changed since.
  if (!m_reported.insert(path).second) return;
  std::fprintf(stderr, "mirabokun: %s\n", UnreadableDesignLine(path, status).c_str());
}

}  // namespace mirabo
