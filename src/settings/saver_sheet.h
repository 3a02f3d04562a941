#pragma once

#include <string>
#include <vector>

#include "platform/dialog_controls.h"
#include "platform/input_file.h"
#include "platform/page_site.h"
#include "platform/profile.h"
#include "platform/sheet_pages.h"
#include "settings/list_page.h"
#include "settings/option_page.h"

namespace mirabo {

// The host of the two settings pages: it loads their values from the profile
// before they show, and stores all of them once every page that has been shown
// has accepted an apply. A value the profile cannot store is reported and
// refuses the apply, so the sheet stays open and nothing is lost unnoticed.
class CSaverSheet : public SheetPages {
 public:
  // In tab order; the sheet asks the pages to apply in this order.
  enum Page { kListPage, kOptionPage, kPageCount };

  // What one page works through: its controls and its link to the sheet.
  struct PageHost {
    DialogControls& controls;
    PageSite& site;
  };

  CSaverSheet(Profile& profile, FileOpener& files, PageHost list, PageHost option);

  // Before the sheet shows; `defaultDesigns` is the saver's list while the
  // profile holds none.
  void LoadFromProfile(const std::vector<std::string>& defaultDesigns = {});
  // A page's window exists: it shows its values.
  bool OnInitPage(int page) override;
  // True lets the page be left (or the sheet apply); the options page first
  // checks its numbers.
  bool OnKillActive(int page) override;
  // One page's part of an apply; the sheet asks the shown pages in order and
  // stops at the first refusal. The last shown page to accept completes the
  // apply: the settings are stored then. True: accepted.
  bool OnApply(int page) override;
  // The file page's buttons; any change on the options page enables Apply.
  void OnCommand(int page, int controlId, ControlEvent event) override;
  // Writes every value; a failure is reported through `site` and gives false.
  bool StoreToProfile(PageSite& site);

  CListPage m_listPage;
  COptionPage m_optionPage;

 private:
  PageSite& Site(int page) { return page == kListPage ? m_listSite : m_optionSite; }

  Profile& m_profile;
  PageSite& m_listSite;
  PageSite& m_optionSite;
  bool m_shown[kPageCount] = {};
};

}  // namespace mirabo
