#pragma once

#include <functional>
#include <string>

#include "backends/web/page_calls.h"
#include "platform/message_boxes.h"

namespace mirabo {

// A box is a message the page shows (PageShowMessage), which nobody answers:
// it counts as closed at once, so the saver goes on.
class PageMessageBoxes : public MessageBoxes {
 public:
  void ShowMessage(const std::string& text, MessageIcon icon, std::function<void()> closed) override {
    PageShowMessage(text, icon);
    if (closed) closed();
  }
};

}  // namespace mirabo
