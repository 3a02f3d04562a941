/*
 * Joins heading, path and reason into one text; only the heading is chosen by language.
 */
#include "player/unreadable_design_text.h"

#include "saver/saver_texts.h"

namespace mirabo {

std::string UnreadableDesignText(const std::string& path, VxfReadStatus status, MessageLanguage language) {
  return UnreadableDesignHeading(status, language) + path + "\n\n" + DescribeVxfReadStatus(status);
}

}  // namespace mirabo
