#include "console_messages.h"

#include <cstdio>

namespace mirabo::vxf {

void PrintBoxText(std::string text) {
  for (size_t blank; (blank = text.find("\n\n")) != std::string::npos;) {
    // "File not found.\n\nPATH" reads "File not found: PATH".
    if (blank > 0 && text[blank - 1] == '.') text.erase(--blank, 1);
    text.replace(blank, 2, ": ");
  }
  while (!text.empty() && text.back() == '\n') text.pop_back();
  std::fprintf(stderr, "vxf: %s\n", text.c_str());
}

}  // namespace mirabo::vxf
