#include "platform/win32/win32_saver_sheet.h"

#include <cstdint>
#include <iterator>
#include <vector>

#include <commctrl.h>

#include "platform/win32/centre_on_screen.h"
#include "platform/win32/dialog_template_font.h"
#include "platform/win32/win32_dialog_controls.h"
#include "platform/win32/win32_page_site.h"
#include "resource_ids.h"
#include "settings/saver_sheet.h"

namespace mirabo {
namespace {

// What a page's dialog procedure works with, reached through the page's
// window once it exists.
struct PageWindow {
  PageWindow(CSaverSheet::Page which, MessageBoxes& messages) : page(which), site(messages) {}

  CSaverSheet::Page page;
  Win32DialogControls controls;
  Win32PageSite site;
  CSaverSheet* sheet = nullptr;
  // Filling the controls changes their texts; that is not the user's change.
  bool initialising = false;
};

bool IsOptionControl(int id) {
  return (id >= IDC_THICKNESS_THIN && id <= IDC_THICKNESS_BOLD) || (id >= IDC_ROTATE_NONE && id <= IDC_SPEED_5);
}

bool IsOptionNumber(int id) { return id >= IDC_UNIT_TIME && id <= IDC_INTERVAL; }

void OnCommand(PageWindow& window, int id, int code) {
  CSaverSheet& sheet = *window.sheet;
  if (window.page == CSaverSheet::kListPage) {
    if (code != BN_CLICKED) return;
    if (id == IDC_FILE_ADD) sheet.m_listPage.OnAdd();
    if (id == IDC_FILE_DELETE) sheet.m_listPage.OnDelete();
    if (id == IDC_FILE_DELETE_ALL) sheet.m_listPage.OnDeleteAll();
    return;
  }
  if ((code == BN_CLICKED && IsOptionControl(id)) || (code == EN_CHANGE && IsOptionNumber(id))) {
    sheet.m_optionPage.OnControlChanged();
  }
}

// The answer to a notification goes into the dialog's message result.
INT_PTR Answer(HWND dialog, LONG_PTR result) {
  SetWindowLongPtrW(dialog, DWLP_MSGRESULT, result);
  return TRUE;
}

INT_PTR OnNotify(HWND dialog, PageWindow& window, const NMHDR& header) {
  switch (header.code) {
    case PSN_KILLACTIVE:
      // TRUE keeps the page, as after a refused number.
      return Answer(dialog, window.sheet->OnKillActive(window.page) ? FALSE : TRUE);
    case PSN_APPLY:
      // A refusal keeps the sheet open on the page the user is looking at.
      return Answer(dialog, window.sheet->OnApply(window.page) ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE);
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK PageProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* window = reinterpret_cast<PageWindow*>(reinterpret_cast<const PROPSHEETPAGEW*>(lParam)->lParam);
    SetWindowLongPtrW(dialog, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
    window->controls.Attach(dialog);
    window->site.Attach(dialog);
    window->initialising = true;
    window->sheet->OnInitPage(window->page);
    window->initialising = false;
    return TRUE;
  }
  auto* window = reinterpret_cast<PageWindow*>(GetWindowLongPtrW(dialog, GWLP_USERDATA));
  if (window == nullptr) return FALSE;
  switch (message) {
    case WM_COMMAND:
      if (window->initialising) return FALSE;
      OnCommand(*window, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_NOTIFY:
      return OnNotify(dialog, *window, *reinterpret_cast<const NMHDR*>(lParam));
    default:
      return FALSE;
  }
}

// The sheet is made at 0,0 like any dialog without a place of its own.
int CALLBACK SheetCallback(HWND sheet, UINT message, LPARAM /*lParam*/) {
  if (message == PSCB_INITIALIZED) CentreOnScreen(sheet);
  return 0;
}

// The sheet lays its pages out in the dialog units of its own font, 8-point
// MS Shell Dlg; a page keeping a larger font of its own would be cut off at
// the sheet's edge. So a page is shown from a copy of its template in the
// sheet's font. Empty when the resource cannot be read that way.
std::vector<uint8_t> TemplateInSheetFont(HINSTANCE instance, int dialogId) {
  const HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(dialogId), RT_DIALOG);
  const HGLOBAL loaded = found != nullptr ? LoadResource(instance, found) : nullptr;
  const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (data == nullptr) return {};
  return WithDialogFont(static_cast<const uint8_t*>(data), SizeofResource(instance, found), 8, u"MS Shell Dlg");
}

PROPSHEETPAGEW PageOf(HINSTANCE instance, int dialogId, const std::vector<uint8_t>& sheetFontTemplate,
                      PageWindow& window) {
  PROPSHEETPAGEW page{};
  page.dwSize = sizeof page;
  page.hInstance = instance;
  if (sheetFontTemplate.empty()) {
    page.dwFlags = PSP_DEFAULT;
    page.pszTemplate = MAKEINTRESOURCEW(dialogId);
  } else {
    page.dwFlags = PSP_DLGINDIRECT;
    page.pResource = reinterpret_cast<const DLGTEMPLATE*>(sheetFontTemplate.data());
  }
  page.pfnDlgProc = &PageProc;
  page.lParam = reinterpret_cast<LPARAM>(&window);
  return page;
}

}  // namespace

void ShowSaverSheet(HINSTANCE instance, Profile& profile, FileOpener& files, MessageBoxes& messages,
                    const std::wstring& caption) {
  // The up-down controls and the sheet's tabs.
  const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_UPDOWN_CLASS | ICC_TAB_CLASSES};
  InitCommonControlsEx(&classes);

  PageWindow listWindow(CSaverSheet::kListPage, messages);
  PageWindow optionWindow(CSaverSheet::kOptionPage, messages);
  CSaverSheet sheet(profile, files, {listWindow.controls, listWindow.site},
                    {optionWindow.controls, optionWindow.site});
  listWindow.sheet = &sheet;
  optionWindow.sheet = &sheet;
  sheet.LoadFromProfile();

  // The copies must last as long as the sheet, which makes a page when it is
  // first shown.
  const std::vector<uint8_t> listTemplate = TemplateInSheetFont(instance, IDD_FILE_PAGE);
  const std::vector<uint8_t> optionTemplate = TemplateInSheetFont(instance, IDD_OPTION_PAGE);
  PROPSHEETPAGEW pages[] = {PageOf(instance, IDD_FILE_PAGE, listTemplate, listWindow),
                            PageOf(instance, IDD_OPTION_PAGE, optionTemplate, optionWindow)};
  PROPSHEETHEADERW header{};
  header.dwSize = sizeof header;
  header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOCONTEXTHELP | PSH_USEICONID | PSH_USECALLBACK;
  header.hInstance = instance;
  header.pszIcon = MAKEINTRESOURCEW(IDI_EMBLEM);
  header.pszCaption = caption.c_str();
  header.nPages = static_cast<UINT>(std::size(pages));
  header.nStartPage = 0;
  header.ppsp = pages;
  header.pfnCallback = &SheetCallback;
  PropertySheetW(&header);
}

}  // namespace mirabo
