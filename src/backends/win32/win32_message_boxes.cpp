/*
 * Shows a text in a modal box, under the title given at construction, and returns once the user
 * has closed it.
 */
#include "backends/win32/win32_message_boxes.h"

#include <utility>

#include "backends/win32/utf16.h"
#include "backends/win32/windows_api.h"

namespace mirabo {

Win32MessageBoxes::Win32MessageBoxes(std::wstring title) : m_title(std::move(title)) {}

void Win32MessageBoxes::ShowMessage(const std::string& text, MessageIcon icon) {
  // An icon value other than these two leaves the box without one.
  UINT style = MB_OK;
  if (icon == MessageIcon::kError) style |= MB_ICONERROR;
  if (icon == MessageIcon::kWarning) style |= MB_ICONWARNING;
  MessageBoxW(GetActiveWindow(), Utf8ToUtf16(text).c_str(), m_title.c_str(), style);
}

}  // namespace mirabo
