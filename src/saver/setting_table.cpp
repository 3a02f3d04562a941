/*
 * Holds the constant table that describes each number of the Config section, and the lookups over
 * it. Setting and ReadSetting use the id as an index, while FindSetting scans the value names.
 * FlagValues and ParseFlagValue both branch on whether a row has option words, so the help and the
 * parser agree on what an option takes. Compile-time checks keep ids, buttons, words and codes in
 * step.
 */
#include "saver/setting_table.h"

#include <charconv>

#include "platform/ascii_case.h"
#include "resource_ids.h"
#include "saver/saver_settings.h"

namespace mirabo {
namespace {

constexpr int kThicknessIds[] = {IDC_THICKNESS_THIN, IDC_THICKNESS_REGULAR, IDC_THICKNESS_BOLD};
constexpr int kRotateIds[] = {IDC_ROTATE_NONE, IDC_ROTATE_SMALL, IDC_ROTATE_HALF, IDC_ROTATE_FULL};
// DrawStep's buttons: the sheet calls the stitches per step "Drawing speed".
constexpr int kSpeedIds[] = {IDC_SPEED_1, IDC_SPEED_2, IDC_SPEED_3, IDC_SPEED_5};

// The options' words for the coded settings: pixels, turns, stitches.
constexpr const char* kThicknessWords[] = {"1", "2", "3"};
constexpr const char* kRotationWords[] = {"none", "small", "half", "full"};
constexpr const char* kStitchesWords[] = {"1", "2", "3", "5"};

// In a radio group's row the default and the bounds are codes, not words: PenSize 1 is the middle
// button and the word "2".
constexpr SettingRow kRows[] = {
    {kPenSize, "PenSize", 1, SettingControl::kRadioGroup, 0, 2, kThicknessIds, 0, 0,
     "line thickness in pixels", "thickness", kThicknessWords},
    {kRotation, "Rotation", 1, SettingControl::kRadioGroup, 0, 3, kRotateIds, 0, 0,
     "how far each design is turned", "rotation", kRotationWords},
    {kDrawSpeed, "DrawSpeed", 3, SettingControl::kNumberBox, 1, 10, {}, IDC_UNIT_TIME, IDC_UNIT_TIME_SPIN,
     "time between drawing steps, in tens of milliseconds", "tick", {}},
    {kReduction, "Reduction", 60, SettingControl::kNumberBox, 30, 100, {}, IDC_SIZE_PERCENT, IDC_SIZE_SPIN,
     "size of a design, in percent", "size", {}},
    {kHoldTime, "HoldTime", 100, SettingControl::kNumberBox, 50, 500, {}, IDC_INTERVAL, IDC_INTERVAL_SPIN,
     "how long a finished design stays, in drawing steps", "hold", {}},
    {kDrawStep, "DrawStep", 2, SettingControl::kRadioGroup, 0, 3, kSpeedIds, 0, 0,
     "stitches drawn per step", "stitches", kStitchesWords},
};

// A radio group needs one word and one button for each code from 0 to upper, so an upper of 3
// calls for four of both.
constexpr bool FlagWordsFitTheCodes() {
  for (const SettingRow& row : kRows) {
    if (row.control == SettingControl::kRadioGroup &&
        (row.flagWords.size() != row.radioIds.size() || static_cast<int>(row.radioIds.size()) != row.upper + 1)) {
      return false;
    }
  }
  return true;
}
static_assert(FlagWordsFitTheCodes());
static_assert(std::size(kRows) == kSettingCount);

// Lookups by id index the rows without a check at run time, so a row out of place would answer for
// another setting.
static_assert(InSettingIdOrder(kRows));

}  // namespace

std::span<const SettingRow> SettingTable() { return kRows; }

const SettingRow& Setting(SettingId id) { return kRows[id]; }

const SettingRow* FindSetting(const std::string& valueName) {
  for (const SettingRow& row : kRows) {
    if (EqualsIgnoringCase(valueName, row.valueName)) return &row;
  }
  return nullptr;
}

std::string FlagValues(const SettingRow& row) {
  if (row.flagWords.empty()) return std::to_string(row.lower) + ".." + std::to_string(row.upper);
  std::string values;
  for (const char* word : row.flagWords) {
    if (!values.empty()) values += '|';
    values += word;
  }
  return values;
}

bool ParseFlagValue(const SettingRow& row, const std::string& text, int& value) {
  if (!row.flagWords.empty()) {
    // The word's position is the stored code: for DrawStep the word "5" stores 3, which
    // MapDrawStep later turns back into 5.
    for (size_t code = 0; code < row.flagWords.size(); ++code) {
      if (EqualsIgnoringCase(text, row.flagWords[code])) {
        value = static_cast<int>(code);
        return true;
      }
    }
    return false;
  }
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The end must be reached, so "5x" fails although from_chars reads 5; value is left untouched on
  // failure.
  if (error != std::errc() || end != text.data() + text.size() || number < row.lower || number > row.upper) {
    return false;
  }
  value = number;
  return true;
}

int ReadSetting(Profile& profile, SettingId id) {
  return profile.GetProfileInt(kConfigSection, kRows[id].valueName, kRows[id].defaultValue);
}

}  // namespace mirabo
