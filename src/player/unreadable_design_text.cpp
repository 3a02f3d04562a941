#include "player/unreadable_design_text.h"

#include "saver/saver_texts.h"

namespace mirabo {

std::string UnreadableDesignText(const std::string& path, VxfReadStatus status, MessageLanguage language) {
  const char* heading = status == VxfReadStatus::kCannotOpen ? MissingFileHeading(language) : kNotADesignFileHeading;
  return heading + path + "\n\n" + DescribeVxfReadStatus(status);
}

}  // namespace mirabo
