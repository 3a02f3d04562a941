#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/profile.h"
#include "saver/setting_table.h"

namespace mirabo {

inline constexpr int kMaxDesignFiles = 20;

// Where the settings live: sections and value names of the profile.
inline constexpr const char* kConfigSection = "Config";
inline constexpr const char* kFileListSection = "Display File List";

// Value name of design file `index` (0-based): File01 .. File20.
std::string DesignFileValueName(int index);

// Stitch points per tick for a DrawStep code: 0..3 give 1, 2, 3, 5. Codes
// outside that range take the nearest end: below 0 gives 1, above 3 gives 5.
int MapDrawStep(int code);

// The timer period in ms for a DrawSpeed value (tens of milliseconds). An
// absurd stored value wraps instead of overflowing.
int TimerPeriodOf(int drawSpeed);

// The six numbers and the design list, read once when a saver window object
// is made. Values are used as stored, without range checks. Made without a
// profile it holds the setting table's defaults.
struct SaverSettings {
  int penSize = Setting(kPenSize).defaultValue;
  int rotation = Setting(kRotation).defaultValue;
  int timerPeriod = TimerPeriodOf(Setting(kDrawSpeed).defaultValue);
  int reduction = Setting(kReduction).defaultValue;
  int holdTime = Setting(kHoldTime).defaultValue;
  int drawStep = MapDrawStep(Setting(kDrawStep).defaultValue);  // stitch points per tick
  int fileCount = 1;
  std::array<std::string, kMaxDesignFiles> files;
};

// True when the profile holds a File01 value, even an empty one: the user's
// own design list, which the platform's default list never replaces.
bool HoldsDesignList(Profile& profile);

// The head of the design list: the File01 value, or without one the
// platform's default list (on Windows the installed designs, on Linux the
// bundled ones; an empty list counts as one empty entry).
std::vector<std::string> ReadFirstDesignEntries(Profile& profile, const std::vector<std::string>& defaultDesigns);

// File01 (or the default list) always counts, even when empty; File02 onward
// are read up to the first empty value.
SaverSettings ReadSaverSettings(Profile& profile, const std::vector<std::string>& defaultDesigns);

}  // namespace mirabo
