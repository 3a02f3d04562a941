#include "backends/win32/win32_page_site.h"

#include <commctrl.h>
#include <commdlg.h>

#include "backends/win32/file_dialog_text.h"
#include "backends/win32/utf16.h"

namespace mirabo {

void Win32PageSite::SetModified(bool modified) {
  const HWND sheet = GetParent(m_page);
  if (modified) {
    PropSheet_Changed(sheet, m_page);
  } else {
    PropSheet_UnChanged(sheet, m_page);
  }
}

void Win32PageSite::ShowMessage(const std::string& text, MessageIcon icon) {
  // Owned by the active window, which is the sheet while it is in use.
  m_messages.ShowMessage(text, icon, {});
}

void Win32PageSite::ShowCaptionedMessage(const std::string& text, const std::string& caption) {
  MessageBoxW(m_page, Utf8ToUtf16(text).c_str(), Utf8ToUtf16(caption).c_str(), MB_OK);
}

FileDialogResult Win32PageSite::ChooseFiles(const std::string& filter, std::vector<std::string>& paths) {
  std::wstring names(kNameBufferSize, L'\0');
  const std::wstring filterText = FileDialogFilter(Utf8ToUtf16(filter));
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = GetAncestor(m_page, GA_ROOT);
  dialog.lpstrFilter = filterText.c_str();
  dialog.nFilterIndex = 1;
  // Else the saver's own folder, the system folder, where no design is.
  if (!m_designFolder.empty()) dialog.lpstrInitialDir = m_designFolder.c_str();
  dialog.lpstrFile = names.data();
  dialog.nMaxFile = kNameBufferSize - 1;
  dialog.Flags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_LONGNAMES | OFN_ALLOWMULTISELECT | OFN_EXPLORER;
  if (!GetOpenFileNameW(&dialog)) {
    // No extended error: the user cancelled. Otherwise the dialog failed, for
    // example when the chosen names do not fit the buffer.
    return CommDlgExtendedError() == 0 ? FileDialogResult::kCancel : FileDialogResult::kError;
  }
  paths.clear();
  for (const std::wstring& path : ChosenPaths(names)) paths.push_back(Utf16ToUtf8(path));
  return FileDialogResult::kOk;
}

}  // namespace mirabo
