#include "settings/option_page.h"

#include <charconv>
#include <span>
#include <string>
#include <utility>

#include "settings/page_texts.h"

namespace mirabo {
namespace {

struct NumberRange {
  int editId;
  int spinId;
  int lower;
  int upper;
};

constexpr NumberRange kUnitTimeRange{COptionPage::kUnitTimeEdit, COptionPage::kUnitTimeSpin, 1, 10};
constexpr NumberRange kSizeRange{COptionPage::kSizeEdit, COptionPage::kSizeSpin, 30, 100};
constexpr NumberRange kIntervalRange{COptionPage::kIntervalEdit, COptionPage::kIntervalSpin, 50, 500};

// A whole number with optional blanks around it and an optional sign.
bool ParseWholeNumber(const std::string& text, int& value) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return false;
  const size_t last = text.find_last_not_of(" \t");
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  if (*begin == '+') ++begin;
  const auto [stop, error] = std::from_chars(begin, end, value);
  return error == std::errc() && stop == end;
}

std::string FormatRangeMessage(int lower, int upper) {
  std::string text = kEnterIntegerInRangeText;
  text.replace(text.find("%1"), 2, std::to_string(lower));
  text.replace(text.find("%2"), 2, std::to_string(upper));
  return text;
}

void CheckCode(DialogControls& controls, std::span<const int> ids, int code) {
  // A code outside its range leaves the whole group unchecked.
  for (size_t i = 0; i < ids.size(); ++i) controls.SetChecked(ids[i], static_cast<int>(i) == code);
}

int CheckedCode(DialogControls& controls, std::span<const int> ids) {
  for (size_t i = 0; i + 1 < ids.size(); ++i) {
    if (controls.IsChecked(ids[i])) return static_cast<int>(i);
  }
  return static_cast<int>(ids.size()) - 1;
}

// Puts a field into its box, or takes it back if the box holds a whole number
// in range; otherwise the message, the focus, and false.
bool ExchangeNumber(DialogControls& controls, PageSite& site, bool save, const NumberRange& range, int& field) {
  if (!save) {
    controls.SetText(range.editId, std::to_string(field));
    return true;
  }
  int parsed = 0;
  if (!ParseWholeNumber(controls.GetText(range.editId), parsed)) {
    site.ShowMessage(kEnterIntegerText, MessageIcon::kWarning);
  } else if (parsed < range.lower || parsed > range.upper) {
    site.ShowMessage(FormatRangeMessage(range.lower, range.upper), MessageIcon::kWarning);
  } else {
    field = parsed;
    return true;
  }
  controls.Focus(range.editId);
  return false;
}

}  // namespace

COptionPage::COptionPage(DialogControls& controls, PageSite& site) : m_controls(controls), m_site(site) {}

bool COptionPage::DoDataExchange(bool saveAndValidate) {
  const std::pair<NumberRange, int*> numbers[] = {
      {kUnitTimeRange, &m_nUnitTime}, {kSizeRange, &m_nSize}, {kIntervalRange, &m_nInterval}};
  for (const auto& [range, field] : numbers) {
    if (!ExchangeNumber(m_controls, m_site, saveAndValidate, range, *field)) return false;
  }
  return true;
}

bool COptionPage::OnInitDialog() {
  DoDataExchange(false);
  CheckCode(m_controls, kThicknessIds, m_nThickness);
  CheckCode(m_controls, kRotateIds, m_nRotate);
  CheckCode(m_controls, kSpeedIds, m_nSpeed);
  for (const NumberRange& range : {kUnitTimeRange, kSizeRange, kIntervalRange}) {
    m_controls.SetUpDownRange(range.spinId, range.lower, range.upper);
  }
  return true;
}

bool COptionPage::OnApply() {
  m_nThickness = CheckedCode(m_controls, kThicknessIds);
  m_nRotate = CheckedCode(m_controls, kRotateIds);
  m_nSpeed = CheckedCode(m_controls, kSpeedIds);
  return true;
}

}  // namespace mirabo
