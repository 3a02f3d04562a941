#include "backends/win32/win32_property_sheet.h"

#include <cstdint>
#include <utility>
#include <vector>

#include <commctrl.h>

#include "backends/win32/centre_on_screen.h"
#include "backends/win32/dialog_template_font.h"
#include "backends/win32/win32_dialog_controls.h"
#include "backends/win32/win32_page_site.h"

namespace mirabo {

// What a page's dialog procedure works with, reached through the page's
// window once it exists.
struct Win32PropertySheet::PageWindow {
  PageWindow(int which, MessageBoxes& messages, const std::wstring& designFolder)
      : page(which), site(messages, designFolder) {}

  int page;
  Win32DialogControls controls;
  Win32PageSite site;
  SheetPages* pages = nullptr;
  // Filling the controls changes their texts; that is not the user's change.
  bool initialising = false;
};

namespace {

using PageWindow = Win32PropertySheet::PageWindow;

void OnCommand(PageWindow& window, int id, int code) {
  if (code == BN_CLICKED) window.pages->OnCommand(window.page, id, ControlEvent::kClicked);
  if (code == EN_CHANGE) window.pages->OnCommand(window.page, id, ControlEvent::kTextChanged);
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
      return Answer(dialog, window.pages->OnKillActive(window.page) ? FALSE : TRUE);
    case PSN_APPLY:
      // A refusal keeps the sheet open on the page the user is looking at.
      return Answer(dialog, window.pages->OnApply(window.page) ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE);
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
    window->pages->OnInitPage(window->page);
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

Win32PropertySheet::Win32PropertySheet(HINSTANCE instance, MessageBoxes& messages, std::vector<int> pageDialogIds,
                                       const std::wstring& designFolder)
    : m_instance(instance), m_dialogIds(std::move(pageDialogIds)) {
  for (size_t page = 0; page < m_dialogIds.size(); ++page) {
    m_pages.push_back(std::make_unique<PageWindow>(static_cast<int>(page), messages, designFolder));
  }
}

Win32PropertySheet::~Win32PropertySheet() = default;

DialogControls& Win32PropertySheet::Controls(int page) { return m_pages.at(static_cast<size_t>(page))->controls; }

PageSite& Win32PropertySheet::Site(int page) { return m_pages.at(static_cast<size_t>(page))->site; }

void Win32PropertySheet::Show(SheetPages& pages, const std::wstring& caption, int iconId) {
  // The up-down controls and the sheet's tabs.
  const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_UPDOWN_CLASS | ICC_TAB_CLASSES};
  InitCommonControlsEx(&classes);

  // The copies must last as long as the sheet, which makes a page when it is
  // first shown.
  std::vector<std::vector<uint8_t>> templates;
  std::vector<PROPSHEETPAGEW> sheetPages;
  for (size_t page = 0; page < m_pages.size(); ++page) {
    m_pages[page]->pages = &pages;
    templates.push_back(TemplateInSheetFont(m_instance, m_dialogIds[page]));
  }
  for (size_t page = 0; page < m_pages.size(); ++page) {
    sheetPages.push_back(PageOf(m_instance, m_dialogIds[page], templates[page], *m_pages[page]));
  }
  PROPSHEETHEADERW header{};
  header.dwSize = sizeof header;
  header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOCONTEXTHELP | PSH_USEICONID | PSH_USECALLBACK;
  header.hInstance = m_instance;
  header.pszIcon = MAKEINTRESOURCEW(iconId);
  header.pszCaption = caption.c_str();
  header.nPages = static_cast<UINT>(sheetPages.size());
  header.nStartPage = 0;
  header.ppsp = sheetPages.data();
  header.pfnCallback = &SheetCallback;
  PropertySheetW(&header);
}

}  // namespace mirabo
