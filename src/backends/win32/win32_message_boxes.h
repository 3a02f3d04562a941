#pragma once

#include <functional>
#include <string>

#include "platform/message_boxes.h"

namespace mirabo {

// MessageBoxW with an OK button, captioned with the application title and
// owned by the thread's active window, if any; modal: `closed` runs before
// ShowMessage returns.
class Win32MessageBoxes : public MessageBoxes {
 public:
  explicit Win32MessageBoxes(std::wstring title);
  void ShowMessage(const std::string& text, MessageIcon icon, std::function<void()> closed) override;

 private:
  std::wstring m_title;
};

}  // namespace mirabo
