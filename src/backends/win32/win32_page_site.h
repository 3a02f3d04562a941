#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backends/win32/windows_api.h"
#include "platform/message_boxes.h"
#include "platform/page_site.h"

namespace mirabo {

// One page's link to its property sheet and to the system's boxes and file
// dialog. Usable once the page's window exists (Attach).
class Win32PageSite : public PageSite {
 public:
  // The file dialog's name buffer, in characters; one is kept back for the
  // final NUL.
  static constexpr int kNameBufferSize = 10240;

  // The file dialog opens in `designFolder` (none: the system's choice).
  Win32PageSite(MessageBoxes& messages, std::wstring designFolder)
      : m_messages(messages), m_designFolder(std::move(designFolder)) {}
  void Attach(HWND page) { m_page = page; }

  void SetModified(bool modified) override;
  void ShowMessage(const std::string& text, MessageIcon icon) override;
  void ShowCaptionedMessage(const std::string& text, const std::string& caption) override;
  FileDialogResult ChooseFiles(const std::string& filter, std::vector<std::string>& paths) override;

 private:
  MessageBoxes& m_messages;
  std::wstring m_designFolder;
  HWND m_page = nullptr;
};

}  // namespace mirabo
