#pragma once

#include <functional>
#include <string>
#include <vector>

#include "design/vxf_reader.h"

namespace mirabo {

// How the saver answers designs that give nothing to show. By default, as on
// Windows, a box says so: at start-up a box names the missing files (or
// folders the Linux programs found nothing usable in) and the program ends;
// in the cycle a box names a design that cannot be read and the next one
// follows. A program whose saver runs in a window given by the X screensaver
// daemon, which holds the keyboard and the pointer so that nobody could
// answer a box, asks instead for the start-up message to be drawn in that
// window, then the default designs, and for unreadable designs to be told to
// a receiver of its own.
struct UnusableDesignsPolicy {
  // In a window given with /p: the message drawn there, then the default
  // designs; no box. Full screen keeps its box, which can be answered there.
  bool messageInGivenWindow = false;
  // Receives the message once as one line of English, without a newline;
  // none: no line.
  std::function<void(const std::string& line)> reportLine;
  // How a path is written in the message and the line (say, with control
  // characters escaped); none: as it is.
  std::function<std::string(const std::string& path)> showPath;
  // With messageInGivenWindow: a design the cycle cannot read is told here,
  // with the reader's reason, in place of the box; none: the box.
  std::function<void(const std::string& path, VxfReadStatus status)> reportUnreadableDesign;
};

// What follows the message.
enum class AfterUnusableDesigns { kProgramEnds, kDefaultsFollow, kNothingFollows };

// The message drawn in a window, a line each: what is missing, each path,
// and what follows. Paths are shown as `policy` says.
std::vector<std::string> UnusableDesignsNotice(const std::vector<std::string>& paths, AfterUnusableDesigns after,
                                               const UnusableDesignsPolicy& policy);

// The same message as one line.
std::string UnusableDesignsLine(const std::vector<std::string>& paths, AfterUnusableDesigns after,
                                const UnusableDesignsPolicy& policy);

}  // namespace mirabo
