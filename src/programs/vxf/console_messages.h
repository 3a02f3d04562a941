#pragma once

#include <functional>
#include <string>

#include "platform/message_boxes.h"

namespace mirabo::vxf {

// Prints what would be a message box as "vxf: TEXT" on stderr: the blank line
// between a heading and its path becomes ": " (after the heading's full
// stop), trailing line breaks go, control characters in paths are escaped.
void PrintBoxText(std::string text);

// Message boxes of the engine, printed and closed at once; the run goes on.
class StderrMessageBoxes : public MessageBoxes {
 public:
  void ShowMessage(const std::string& text, MessageIcon /*icon*/, std::function<void()> closed) override {
    PrintBoxText(text);
    if (closed) closed();
  }
};

}  // namespace mirabo::vxf
