#pragma once

#include <functional>
#include <string>

namespace mirabo {

enum class MessageIcon { kNone, kError, kWarning };

// Message boxes with an OK button, captioned with the application title.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Shows the box; `closed` (which may be empty) runs once the user has
  // closed it: before this returns where the platform's box is modal
  // (Windows), later from the program's loop where the box is a window that
  // loop serves (X11). It never runs when the program is ended with the box
  // open. The text is UTF-8.
  virtual void ShowMessage(const std::string& text, MessageIcon icon, std::function<void()> closed) = 0;
};

}  // namespace mirabo
