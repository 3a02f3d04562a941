#include "console_messages.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "backends/posix/printable_name.h"
#include "saver/saver_texts.h"
#include "settings/page_texts.h"

namespace mirabo::vxf {
namespace {

// The names in a box's text escaped. A box about one file ends in its path,
// line breaks and all; the others name files one a line, from lists that
// cannot hold a line break (a settings value cannot), so each line is
// escaped on its own.
std::string EscapeNames(const std::string& text) {
  for (const char* heading : {kNotADesignFileHeading, kFileNotFoundHeading}) {
    if (text.rfind(heading, 0) == 0) return heading + PrintableName(text.substr(std::strlen(heading)));
  }
  std::string escaped;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    escaped += PrintableName(text.substr(start, end - start));
    if (end < text.size()) escaped += '\n';
    start = end + 1;
  }
  return escaped;
}

}  // namespace

void PrintBoxText(std::string text) {
  text = EscapeNames(text);
  for (size_t blank; (blank = text.find("\n\n")) != std::string::npos;) {
    // "File not found.\n\nPATH" reads "File not found: PATH".
    if (blank > 0 && text[blank - 1] == '.') text.erase(--blank, 1);
    text.replace(blank, 2, ": ");
  }
  while (!text.empty() && text.back() == '\n') text.pop_back();
  std::fprintf(stderr, "vxf: %s\n", text.c_str());
}

}  // namespace mirabo::vxf
