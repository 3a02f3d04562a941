#pragma once

#include <string>

#include "design/vxf_reader.h"

namespace mirabo {

// How the Linux programs and the browser page name a design they leave out,
// in English; NAME stands as the caller gives it (escaped for a terminal, or
// plain for a page that shows it as text).
//   "the design file cannot be opened: NAME"
std::string UnopenableDesignLine(const std::string& name);
//   "not a design file: NAME (REASON)"
std::string NotADesignFileLine(const std::string& name, const std::string& reason);
// The one of the two the reader's status calls for, its reason the reader's.
std::string UnreadableDesignLine(const std::string& name, VxfReadStatus status);

}  // namespace mirabo
