#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backends/win32/windows_api.h"
#include "platform/dialog_controls.h"
#include "platform/message_boxes.h"
#include "platform/page_site.h"
#include "platform/sheet_pages.h"

namespace mirabo {

// A modal tabbed sheet of dialog-resource pages. Each page's controls and
// site exist before the sheet shows, so the logic can be made with them; the
// sheet then calls that logic while the user works in it.
class Win32PropertySheet {
 public:
  // One page per dialog resource, in tab order; the pages' file dialogs open
  // in `designFolder`.
  Win32PropertySheet(HINSTANCE instance, MessageBoxes& messages, std::vector<int> pageDialogIds,
                     const std::wstring& designFolder);
  ~Win32PropertySheet();

  DialogControls& Controls(int page);
  PageSite& Site(int page);

  // Shows the sheet and returns when the user has closed it.
  void Show(SheetPages& pages, const std::wstring& caption, int iconId);

  // A page's controls, site and link to the logic (the dialog procedure's).
  struct PageWindow;

 private:
  HINSTANCE m_instance;
  std::vector<int> m_dialogIds;
  std::vector<std::unique_ptr<PageWindow>> m_pages;
};

}  // namespace mirabo
