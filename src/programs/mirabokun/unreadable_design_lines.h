#pragma once

#include <set>
#include <string>

#include "design/vxf_reader.h"

namespace mirabo {

// Designs the saver cannot read in a window the X screensaver daemon gave, as
// lines on stderr: the daemon holds the keyboard and the pointer, so a box
// there could never be answered and would stop the saver. Each design is
// named once, however often the cycle comes round to it.
class UnreadableDesignLines {
 public:
  void Report(const std::string& path, VxfReadStatus status);

 private:
  std::set<std::string> m_reported;
};

}  // namespace mirabo
