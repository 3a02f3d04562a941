// Prints the windows of a running program with their texts, which cannot be
// read through X: message boxes, the settings sheet's tabs and controls. The
// screen rectangles let a test click a control with xdotool.
//
// usage: window_texts.exe IMAGE_NAME   (e.g. MiraboKun.scr)
// One line per record, fields separated by tabs, texts in UTF-8 with "\n"
// for a line break:
//   window  HWND  CLASS  LEFT TOP RIGHT BOTTOM  TEXT          (visible top-level windows)
//   control ID    CLASS  LEFT TOP RIGHT BOTTOM  STATE  TEXT   (their descendants)
//   item    INDEX TEXT                                        (after a list box)
//   tab     INDEX LEFT TOP RIGHT BOTTOM  TEXT                 (after a tab control)
// STATE: "visible" or "hidden", then ",disabled", ",checked", ",icon" where
// they apply. Exits 1 when no such process is running.
#include <windows.h>

#include <commctrl.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>
#include <vector>

#include "find_process.h"

namespace {

constexpr UINT kReplyMs = 2000;

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return "";
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                       nullptr);
  std::string bytes(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
  std::string escaped;
  for (char c : bytes) {
    if (c == '\n') {
      escaped += "\\n";
    } else if (c == '\t') {
      escaped += "\\t";
    } else if (c != '\r') {
      escaped += c;
    }
  }
  return escaped;
}

void Print(const std::string& line) {
  const std::string withEnd = line + "\n";
  std::fwrite(withEnd.data(), 1, withEnd.size(), stdout);
}

std::string Rect(const RECT& r) {
  return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
         std::to_string(r.bottom);
}

std::wstring ClassOf(HWND window) {
  wchar_t name[128] = {};
  GetClassNameW(window, name, 128);
  return name;
}

// WM_GETTEXT is carried across processes by the system; a hung program does
// not hang the helper.
std::wstring TextOf(HWND window) {
  std::vector<wchar_t> text(4096, L'\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                           kReplyMs, &copied)) {
    return L"";
  }
  return std::wstring(text.data(), copied);
}

void PrintListItems(HWND list) {
  DWORD_PTR count = 0;
  SendMessageTimeoutW(list, LB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, kReplyMs, &count);
  for (int i = 0; i < static_cast<int>(count); ++i) {
    // LB_GETTEXT is carried across processes like WM_GETTEXT.
    std::vector<wchar_t> text(32768, L'\0');
    DWORD_PTR length = 0;
    SendMessageTimeoutW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, kReplyMs,
                        &length);
    Print("item\t" + std::to_string(i) + "\t" + Utf8(std::wstring(text.data())));
  }
}

// Tab items are asked for with pointers into the program's own memory, since
// the system does not carry these messages across processes.
void PrintTabs(HWND tabs, HANDLE process) {
  struct Remote {
    TCITEMW item;
    RECT rect;
    wchar_t text[256];
  };
  auto* remote = static_cast<Remote*>(
      VirtualAllocEx(process, nullptr, sizeof(Remote), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
  if (remote == nullptr) {
    Print("FAILED: no memory in the program for the tab texts");
    return;
  }
  DWORD_PTR count = 0;
  SendMessageTimeoutW(tabs, TCM_GETITEMCOUNT, 0, 0, SMTO_ABORTIFHUNG, kReplyMs, &count);
  for (int i = 0; i < static_cast<int>(count); ++i) {
    Remote local{};
    local.item.mask = TCIF_TEXT;
    local.item.pszText = remote->text;
    local.item.cchTextMax = 256;
    DWORD_PTR ok = 0;
    WriteProcessMemory(process, remote, &local, sizeof local, nullptr);
    SendMessageTimeoutW(tabs, TCM_GETITEMW, i, reinterpret_cast<LPARAM>(&remote->item), SMTO_ABORTIFHUNG, kReplyMs,
                        &ok);
    SendMessageTimeoutW(tabs, TCM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&remote->rect), SMTO_ABORTIFHUNG,
                        kReplyMs, &ok);
    ReadProcessMemory(process, remote, &local, sizeof local, nullptr);
    local.text[255] = L'\0';
    MapWindowPoints(tabs, nullptr, reinterpret_cast<POINT*>(&local.rect), 2);
    Print("tab\t" + std::to_string(i) + "\t" + Rect(local.rect) + "\t" + Utf8(local.text));
  }
  VirtualFreeEx(process, remote, 0, MEM_RELEASE);
}

struct Search {
  DWORD processId;
  HANDLE process;
};

BOOL CALLBACK PrintControl(HWND control, LPARAM lParam) {
  const auto& search = *reinterpret_cast<const Search*>(lParam);
  const std::wstring className = ClassOf(control);
  const LONG style = GetWindowLongW(control, GWL_STYLE);
  std::string state = IsWindowVisible(control) ? "visible" : "hidden";
  if (!IsWindowEnabled(control)) state += ",disabled";
  if (_wcsicmp(className.c_str(), L"Button") == 0) {
    DWORD_PTR check = 0;
    SendMessageTimeoutW(control, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, kReplyMs, &check);
    if (check == BST_CHECKED) state += ",checked";
  }
  // An icon's text is the number of its resource, not worth printing.
  const bool icon = _wcsicmp(className.c_str(), L"Static") == 0 && (style & SS_TYPEMASK) == SS_ICON;
  if (icon) state += ",icon";
  RECT rect{};
  GetWindowRect(control, &rect);
  Print("control\t" + std::to_string(GetDlgCtrlID(control)) + "\t" + Utf8(className) + "\t" + Rect(rect) + "\t" +
        state + "\t" + (icon ? "" : Utf8(TextOf(control))));
  if (_wcsicmp(className.c_str(), L"ListBox") == 0) PrintListItems(control);
  if (_wcsicmp(className.c_str(), WC_TABCONTROLW) == 0) PrintTabs(control, search.process);
  return TRUE;
}

BOOL CALLBACK PrintWindow(HWND window, LPARAM lParam) {
  const auto& search = *reinterpret_cast<const Search*>(lParam);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search.processId || !IsWindowVisible(window)) return TRUE;
  RECT rect{};
  GetWindowRect(window, &rect);
  char handle[32];
  std::snprintf(handle, sizeof handle, "%p", static_cast<void*>(window));
  Print(std::string("window\t") + handle + "\t" + Utf8(ClassOf(window)) + "\t" + Rect(rect) + "\t" +
        Utf8(TextOf(window)));
  EnumChildWindows(window, &PrintControl, lParam);
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  if (argc != 2) {
    Print("FAILED: usage: window_texts IMAGE_NAME");
    return 1;
  }
  Search search{FindProcess(argv[1]), nullptr};
  if (search.processId == 0) {
    Print("FAILED: no process named " + Utf8(argv[1]));
    return 1;
  }
  search.process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, search.processId);
  EnumWindows(&PrintWindow, reinterpret_cast<LPARAM>(&search));
  if (search.process != nullptr) CloseHandle(search.process);
  std::fflush(stdout);
  return 0;
}
