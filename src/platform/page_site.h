#pragma once

#include <string>
#include <vector>

#include "platform/message_boxes.h"

namespace mirabo {

enum class FileDialogResult { kOk, kCancel, kError };

// What a settings page asks of the sheet that hosts it and of the system:
// the sheet's Apply state, message boxes and the file-open dialog.
class PageSite {
 public:
  virtual ~PageSite() = default;
  // Tells the sheet whether the page has changes (the Apply button).
  virtual void SetModified(bool modified) = 0;
  // A box captioned with the application title.
  virtual void ShowMessage(const std::string& text, MessageIcon icon) = 0;
  // A box with its own caption, an OK button and no icon.
  virtual void ShowCaptionedMessage(const std::string& text, const std::string& caption) = 0;
  // The multi-select open dialog; on kOk `paths` holds the chosen full paths.
  virtual FileDialogResult ChooseFiles(const std::string& filter, std::vector<std::string>& paths) = 0;
};

}  // namespace mirabo
