#pragma once

#include <string>

#include "design/vxf_reader.h"
#include "platform/message_language.h"

namespace mirabo {

// The box that names a design the player cannot read: the saver's heading,
// the path, and the reader's reason.
std::string UnreadableDesignText(const std::string& path, VxfReadStatus status, MessageLanguage language);

}  // namespace mirabo
