#pragma once

#include <string>

namespace mirabo {

enum class MessageIcon { kNone, kError, kWarning };

// Modal message boxes with an OK button, captioned with the application title.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Returns when the user has closed the box. The text is UTF-8.
  virtual void ShowMessage(const std::string& text, MessageIcon icon) = 0;
};

}  // namespace mirabo
