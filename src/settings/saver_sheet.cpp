/*
 * Passes the sheet's calls to the page they are for and turns the pages' separate answers into one
 * store. LoadFromProfile must run before the pages are initialised, since they show what it
 * loaded. OnInitPage marks a page as shown, and those marks decide in OnApply which page is asked
 * last and so writes both pages' values.
 */
#include "settings/saver_sheet.h"

#include <string>
#include <vector>

#include "settings/page_profile.h"
#include "settings/page_texts.h"

namespace mirabo {

CSaverSheet::CSaverSheet(Profile& profile, FileOpener& files, PageHost list, PageHost option)
    : m_listPage(list.controls, list.site, files),
      m_optionPage(option.controls, option.site),
      m_profile(profile),
      m_listSite(list.site),
      m_optionSite(option.site) {}

void CSaverSheet::LoadFromProfile(const std::vector<std::string>& defaultDesigns) {
  LoadDesignList(m_profile, m_listPage, defaultDesigns);
  LoadOptions(m_profile, m_optionPage);
}

bool CSaverSheet::OnInitPage(int page) {
  m_shown[page] = true;
  return page == kListPage ? m_listPage.OnInitDialog() : m_optionPage.OnInitDialog();
}

bool CSaverSheet::OnKillActive(int page) { return page == kListPage || m_optionPage.OnKillActive(); }

bool CSaverSheet::OnApply(int page) {
  const bool accepted = page == kListPage ? m_listPage.OnApply() : m_optionPage.OnApply();
  if (!accepted) return false;
  // A page never shown keeps the loaded values and is not asked.
  for (int later = page + 1; later < kPageCount; ++later) {
    // With both pages shown, the list page's apply returns here with nothing written and the
    // options page's goes on to store; with only the list page shown, its own apply stores.
    if (m_shown[later]) return true;
  }
  // A failed store returns before the modified marks are cleared, so the apply can be asked for
  // again.
  if (!StoreToProfile(Site(page))) return false;
  for (int shown = 0; shown < kPageCount; ++shown) {
    if (m_shown[shown]) Site(shown).SetModified(false);
  }
  return true;
}

void CSaverSheet::OnCommand(int page, int controlId, ControlEvent event) {
  if (page == kListPage) {
    if (event != ControlEvent::kClicked) return;
    if (controlId == CListPage::kAddId) m_listPage.OnAdd();
    if (controlId == CListPage::kDeleteId) m_listPage.OnDelete();
    if (controlId == CListPage::kDeleteAllId) m_listPage.OnDeleteAll();
    return;
  }
  if ((event == ControlEvent::kClicked && COptionPage::IsRadioButton(controlId)) ||
      (event == ControlEvent::kTextChanged && COptionPage::IsNumberBox(controlId))) {
    m_optionPage.OnControlChanged();
  }
}

bool CSaverSheet::StoreToProfile(PageSite& site) {
  std::vector<std::string> failed = StoreDesignList(m_profile, m_listPage);
  // Runs even when the list had failures, so that one message names the failed values of both
  // pages.
  const std::vector<std::string> failedOptions = StoreOptions(m_profile, m_optionPage);
  failed.insert(failed.end(), failedOptions.begin(), failedOptions.end());
  if (failed.empty()) return true;
  std::string text = kSettingsNotSavedHeading;
  for (const std::string& name : failed) text += name + "\n";
  site.ShowMessage(text, MessageIcon::kError);
  return false;
}

}  // namespace mirabo
