#pragma once

#include <set>
#include <string>

#include "platform/message_boxes.h"

namespace mirabo {

// The saver's boxes as lines on stderr, for a window the X screensaver daemon
// gave: it holds the keyboard and the pointer, so a box there could never be
// answered and would stop the saver. Each message is written once, in
// English, however often the cycle meets the same unreadable design.
class MessageLines : public MessageBoxes {
 public:
  void ShowMessage(const std::string& text, MessageIcon icon) override;

 private:
  std::set<std::string> m_written;
};

// A box's text as one line: the heading in English, the lines after it
// joined with "; ", control characters escaped.
std::string MessageLine(const std::string& text);

}  // namespace mirabo
