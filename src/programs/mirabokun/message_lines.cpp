/*
 * Flattens a box's text to one line and writes it to stderr unless that same finished line was
 * written before, so texts differing only in blank lines count as one message.
 */
#include "message_lines.h"

#include <cstdio>
#include <string_view>
#include <utility>

#include "backends/posix/printable_name.h"
#include "saver/saver_texts.h"

namespace mirabo {

std::string MessageLine(const std::string& text) {
  // The saver's own headings, which may not be English, and what they say.
  const std::pair<std::string_view, const char*> headings[] = {
      {kMissingFileHeading, "the design file cannot be opened: "},
      {kNotADesignFileHeading, "not a design file: "},
  };
  std::string_view rest = text;
  std::string line;
  for (const auto& [heading, english] : headings) {
    // substr clamps its length, so a text shorter than the heading just fails to match.
    if (rest.substr(0, heading.size()) == heading) {
      line = english;
      rest.remove_prefix(heading.size());
      break;
    }
  }
  while (!rest.empty() && rest.back() == '\n') rest.remove_suffix(1);
  bool first = true;
  // Empty parts add no separator: without a heading, "a\n\nb" gives "a; b".
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    const std::string_view part = rest.substr(0, end);
    if (!part.empty()) {
      if (!first) line += "; ";
      line += PrintableName(part);
      first = false;
    }
    // npos + 1 would wrap to 0 and repeat the last part forever, so that part empties rest
    // instead.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  return line;
}

void MessageLines::ShowMessage(const std::string& text, MessageIcon /*icon*/) {
  const std::string line = MessageLine(text);
  if (!m_written.insert(line).second) return;
  std::fprintf(stderr, "mirabokun: %s\n", line.c_str());
}

}  // namespace mirabo
