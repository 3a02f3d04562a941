/*
 * Turns option text into stored values and a seed, and stored values back into option text. The
 * refusal line is written only when a reader returns false.
 */
#include "page_settings.h"

#include <charconv>

namespace mirabo {

bool ReadPageSetting(const SettingRow& row, const std::string& text, int& value, std::string& refusal) {
  if (ParseFlagValue(row, text, value)) return true;
  refusal = std::string(row.flag) + "=" + text + " is refused: " + row.flag + " takes " + FlagValues(row) +
            "; the default, " + SettingValueText(row, row.defaultValue) + ", is used";
  return false;
}

std::string SettingValueText(const SettingRow& row, int value) {
  if (row.flagWords.empty()) return std::to_string(value);
  // A number without a word is shown as it is, never used to index past the words.
  if (value < 0 || static_cast<size_t>(value) >= row.flagWords.size()) return std::to_string(value);
  return row.flagWords[static_cast<size_t>(value)];
}

bool ReadPageSeed(const std::string& text, uint32_t& seed, std::string& refusal) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  // Parsing stops at the first non-digit, so "12x" is refused by the end check, though seed
  // already holds 12.
  if (!text.empty() && error == std::errc() && end == text.data() + text.size()) return true;
  refusal = std::string(kSeedParameter) + "=" + text + " is refused: " + kSeedParameter +
            " takes 0..4294967295; a seed of the time is used";
  return false;
}

}  // namespace mirabo
