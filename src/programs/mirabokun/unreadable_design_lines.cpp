/*
 * Writes a line to stderr for an unreadable design, once per path.
 */
#include "unreadable_design_lines.h"

#include <cstdio>

#include "app/design_refusal_lines.h"
#include "backends/posix/printable_name.h"

namespace mirabo {

void UnreadableDesignLines::Report(const std::string& path, VxfReadStatus status) {
  // A path already in the set is dropped, even with another status.
  if (!m_reported.insert(path).second) return;
  std::fprintf(stderr, "mirabokun: %s\n", UnreadableDesignLine(PrintableName(path), status).c_str());
}

}  // namespace mirabo
