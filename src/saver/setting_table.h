#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "platform/profile.h"

namespace mirabo {

// The numbers of the Config section, in the order of the table.
enum SettingId { kPenSize, kRotation, kDrawSpeed, kReduction, kHoldTime, kDrawStep, kSettingCount };

// How the settings page shows a setting: one radio button per code 0..n-1,
// or a number box with an up-down control.
enum class SettingControl { kRadioGroup, kNumberBox };

// One setting: where it is stored, what a missing value reads as, what the
// settings page accepts and how it shows it, and how the command line names
// and describes it. Everything that reads, checks, shows or stores a setting
// goes through its row.
struct SettingRow {
  SettingId id;
  const char* valueName;  // in the Config section
  int defaultValue;
  SettingControl control;
  int lower;  // the range the settings page accepts; codes are 0..n-1
  int upper;
  std::span<const int> radioIds;  // a radio group's buttons in code order
  int editId;                     // a number box and its up-down control
  int spinId;
  const char* description;  // what it sets, for the command lines' help
  // The Linux programs' option for it (--flag VALUE): a radio group takes one
  // word per code, in code order; a number box its range as stored.
  const char* flag;
  std::span<const char* const> flagWords;
};

// True when each entry of a table indexed by SettingId sits at its id's place.
template <typename Entry, size_t N>
constexpr bool InSettingIdOrder(const Entry (&entries)[N]) {
  for (size_t i = 0; i < N; ++i) {
    if (entries[i].id != static_cast<SettingId>(i)) return false;
  }
  return true;
}

// Every row, in SettingId order.
std::span<const SettingRow> SettingTable();
const SettingRow& Setting(SettingId id);
// The row whose value name matches without regard to case; null for none.
const SettingRow* FindSetting(const std::string& valueName);

// The values an option takes, as its help shows them: its words joined by
// '|' ("1|2|3"), or its range as "lower..upper".
std::string FlagValues(const SettingRow& row);
// The stored value an option's word or number stands for; false when the
// text is none of the row's values.
bool ParseFlagValue(const SettingRow& row, const std::string& text, int& value);

// A stored value, or the row's default when it is missing. Used as stored,
// without range checks.
int ReadSetting(Profile& profile, SettingId id);

}  // namespace mirabo
