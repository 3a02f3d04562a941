#include "backends/win32/win32_message_boxes.h"

#include <utility>

#include "backends/win32/utf16.h"
#include "backends/win32/windows_api.h"

namespace mirabo {

Win32MessageBoxes::Win32MessageBoxes(std::wstring title) : m_title(std::move(title)) {}

void Win32MessageBoxes::ShowMessage(const std::string& text, MessageIcon icon, std::function<void()> closed) {
  UINT style = MB_OK;
  if (icon == MessageIcon::kError) style |= MB_ICONERROR;
  if (icon == MessageIcon::kWarning) style |= MB_ICONWARNING;
  // Windows' own modal loop runs until the user closes the box, and goes on
  // delivering the saver windows' messages meanwhile.
  MessageBoxW(GetActiveWindow(), Utf8ToUtf16(text).c_str(), m_title.c_str(), style);
  if (closed) closed();
}

}  // namespace mirabo
