/*
 * Carries setting values between m_values and the page's controls, row by row from the setting
 * table. OnInitDialog fills both kinds of control, but the way back is split: DoDataExchange(true)
 * takes the number boxes and can refuse, while OnApply takes the radio groups and always succeeds.
 * m_values matches the whole page only after both have run.
 */
#include "settings/option_page.h"

#include <span>
#include <string>

#include "settings/page_texts.h"
#include "settings/whole_number.h"

namespace mirabo {
namespace {

std::string FormatRangeMessage(int lower, int upper) {
  std::string text = kEnterIntegerInRangeText;
  // Both placeholders must be in the text: when find returns npos, replace throws
  // std::out_of_range.
  text.replace(text.find("%1"), 2, std::to_string(lower));
  text.replace(text.find("%2"), 2, std::to_string(upper));
  return text;
}

void CheckCode(DialogControls& controls, std::span<const int> ids, int code) {
  // A code outside its range leaves the whole group unchecked.
  for (size_t i = 0; i < ids.size(); ++i) controls.SetChecked(ids[i], static_cast<int>(i) == code);
}

int CheckedCode(DialogControls& controls, std::span<const int> ids) {
  // The last button is not asked, since its code is the fallback: of three buttons, 0 and 1 are
  // tested and 2 is returned if neither is checked.
  for (size_t i = 0; i + 1 < ids.size(); ++i) {
    if (controls.IsChecked(ids[i])) return static_cast<int>(i);
  }
  return static_cast<int>(ids.size()) - 1;
}

// Puts a field into its box, or takes it back if the box holds a whole number
// in range; otherwise the message, the focus, and false.
bool ExchangeNumber(DialogControls& controls, PageSite& site, bool save, const SettingRow& row, int& field) {
  if (!save) {
    controls.SetText(row.editId, std::to_string(field));
    return true;
  }
  int parsed = 0;
  const WholeNumber number = ParseWholeNumber(controls.GetText(row.editId), parsed);
  // A number reported as too large gets the range message, like one outside the row's limits, and
  // its parsed value is not looked at. The field changes only on success.
  if (number == WholeNumber::kNotWhole) {
    site.ShowMessage(kEnterIntegerText, MessageIcon::kWarning);
  } else if (number == WholeNumber::kTooLarge || parsed < row.lower || parsed > row.upper) {
    site.ShowMessage(FormatRangeMessage(row.lower, row.upper), MessageIcon::kWarning);
  } else {
    field = parsed;
    return true;
  }
  controls.Focus(row.editId);
  return false;
}

}  // namespace

COptionPage::COptionPage(DialogControls& controls, PageSite& site) : m_controls(controls), m_site(site) {}

bool COptionPage::DoDataExchange(bool saveAndValidate) {
  for (const SettingRow& row : SettingTable()) {
    if (row.control != SettingControl::kNumberBox) continue;
    // Stops at the first refusal, so one message shows at a time. Boxes before it have already
    // updated their fields, and those after it keep their old values.
    if (!ExchangeNumber(m_controls, m_site, saveAndValidate, row, m_values[row.id])) return false;
  }
  return true;
}

bool COptionPage::OnInitDialog() {
  DoDataExchange(false);
  for (const SettingRow& row : SettingTable()) {
    if (row.control == SettingControl::kRadioGroup) {
      CheckCode(m_controls, row.radioIds, m_values[row.id]);
    } else {
      m_controls.SetUpDownRange(row.spinId, row.lower, row.upper);
    }
  }
  return true;
}

bool COptionPage::OnApply() {
  for (const SettingRow& row : SettingTable()) {
    if (row.control == SettingControl::kRadioGroup) m_values[row.id] = CheckedCode(m_controls, row.radioIds);
  }
  return true;
}

bool COptionPage::IsRadioButton(int controlId) {
  for (const SettingRow& row : SettingTable()) {
    for (const int id : row.radioIds) {
      if (id == controlId) return true;
    }
  }
  return false;
}

bool COptionPage::IsNumberBox(int controlId) {
  for (const SettingRow& row : SettingTable()) {
    if (row.control == SettingControl::kNumberBox && row.editId == controlId) return true;
  }
  return false;
}

}  // namespace mirabo
