#pragma once

#include <string>

#include "platform/message_boxes.h"

namespace mirabo {

// MessageBoxW with an OK button, captioned with the application title and
// owned by the thread's active window, if any.
class Win32MessageBoxes : public MessageBoxes {
 public:
  explicit Win32MessageBoxes(std::wstring title);
  void ShowMessage(const std::string& text, MessageIcon icon) override;

 private:
  std::wstring m_title;
};

}  // namespace mirabo
