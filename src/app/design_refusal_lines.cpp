/*
 * Words the refusal of a design; the status-based function delegates to the other two, so each
 * wording exists once.
 */
#include "app/design_refusal_lines.h"

namespace mirabo {

std::string UnopenableDesignLine(const std::string& name) { return "the design file cannot be opened: " + name; }

std::string NotADesignFileLine(const std::string& name, const std::string& reason) {
  return "not a design file: " + name + " (" + reason + ")";
}

std::string UnreadableDesignLine(const std::string& name, VxfReadStatus status) {
  // Without an opened file there is no content to fault, so no reason is appended.
  if (status == VxfReadStatus::kCannotOpen) return UnopenableDesignLine(name);
  return NotADesignFileLine(name, DescribeVxfReadStatus(status));
}

}  // namespace mirabo
