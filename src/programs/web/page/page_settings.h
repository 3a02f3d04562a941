#pragma once

#include <cstdint>
#include <string>

#include "saver/setting_table.h"

namespace mirabo {

// A show as a link gives it: each setting under the name of its Linux option
// (thickness=1, rotation=small...), and the seed of the generator, so that
// the same link replays the same pictures.
inline constexpr const char* kSeedParameter = "seed";

// The stored value that an option's text stands for; false with the line
// that refuses it: what the option takes, and that its default is used.
bool ReadPageSetting(const SettingRow& row, const std::string& text, int& value, std::string& refusal);

// A stored value as the option writes it: its word, or the number.
std::string SettingValueText(const SettingRow& row, int value);

// The seed's decimal text, 0 .. 4294967295; false with the line that refuses it.
bool ReadPageSeed(const std::string& text, uint32_t& seed, std::string& refusal);

}  // namespace mirabo
