/*
 * Reads and changes the controls of one dialog by their ids. Check boxes and texts go through the
 * system's dialog and window functions, the up-down control and the list boxes through messages
 * passed to Send. Texts are UTF-8 for the callers and UTF-16 for the controls.
 */
#include "backends/win32/win32_dialog_controls.h"

#include <vector>

#include <commctrl.h>

#include "backends/win32/utf16.h"

namespace mirabo {

LRESULT Win32DialogControls::Send(int id, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendDlgItemMessageW(m_dialog, id, message, wParam, lParam);
}

// The third, indeterminate state of a check box counts as not checked.
bool Win32DialogControls::IsChecked(int id) { return IsDlgButtonChecked(m_dialog, id) == BST_CHECKED; }

void Win32DialogControls::SetChecked(int id, bool checked) {
  CheckDlgButton(m_dialog, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

std::string Win32DialogControls::GetText(int id) {
  const HWND control = GetDlgItem(m_dialog, id);
  // The reported length can exceed the real one, so the count actually copied decides where the
  // text ends. A missing control gives an empty text.
  std::vector<wchar_t> text(static_cast<size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  const int copied = GetWindowTextW(control, text.data(), static_cast<int>(text.size()));
  return Utf16ToUtf8(std::wstring(text.data(), copied > 0 ? static_cast<size_t>(copied) : 0));
}

void Win32DialogControls::SetText(int id, const std::string& text) {
  // A single-line edit control reports this with EN_CHANGE, just as it reports typing.
  SetDlgItemTextW(m_dialog, id, Utf8ToUtf16(text).c_str());
}

void Win32DialogControls::Focus(int id) {
  // The whole text selected, so that typing replaces the refused number.
  const HWND control = GetDlgItem(m_dialog, id);
  SetFocus(control);
  SendMessageW(control, EM_SETSEL, 0, -1);
}

// Each bound travels in 16 bits, so both must lie within -32767 to 32767.
void Win32DialogControls::SetUpDownRange(int id, int lower, int upper) {
  // The upper bound in the low word, the lower one in the high word.
  Send(id, UDM_SETRANGE, 0, MAKELPARAM(upper, lower));
}

void Win32DialogControls::SetHorizontalExtent(int id, int pixels) {
  // A list box does not measure its items; without this width it offers no horizontal scrolling.
  Send(id, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(pixels), 0);
}

int Win32DialogControls::GetCount(int id) { return static_cast<int>(Send(id, LB_GETCOUNT, 0, 0)); }

std::string Win32DialogControls::GetItemText(int id, int index) {
  const LRESULT length = Send(id, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  // LB_ERR is -1 and must be caught before the length is turned into a size.
  if (length == LB_ERR) return "";
  std::vector<wchar_t> text(static_cast<size_t>(length) + 1, L'\0');
  // The message carries no buffer size, so the buffer must already hold the whole text and its
  // NUL.
  Send(id, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  return Utf16ToUtf8(text.data());
}

void Win32DialogControls::AddString(int id, const std::string& text) {
  const std::wstring wide = Utf8ToUtf16(text);
  Send(id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

// Later items move up by one, so several are best deleted from the highest index down.
void Win32DialogControls::DeleteString(int id, int index) { Send(id, LB_DELETESTRING, static_cast<WPARAM>(index), 0); }

void Win32DialogControls::ResetContent(int id) { Send(id, LB_RESETCONTENT, 0, 0); }

// Gives LB_ERR, which is -1, for a list box with single selection.
int Win32DialogControls::GetSelCount(int id) { return static_cast<int>(Send(id, LB_GETSELCOUNT, 0, 0)); }

int Win32DialogControls::GetSelItems(int id, int maxItems, int* indexes) {
  return static_cast<int>(Send(id, LB_GETSELITEMS, static_cast<WPARAM>(maxItems), reinterpret_cast<LPARAM>(indexes)));
}

}  // namespace mirabo
