#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/profile.h"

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

// The six numbers and the design list, read once when a saver window object
// is made. Values are used as stored, without range checks.
struct SaverSettings {
  int penSize = 1;
  int rotation = 1;
  int timerPeriod = 30;  // DrawSpeed * 10 ms
  int reduction = 60;
  int holdTime = 100;
  int drawStep = 3;  // stitch points per tick, already mapped
  int fileCount = 1;
  std::array<std::string, kMaxDesignFiles> files;
};

// The head of the design list: the File01 value, or without one the
// platform's default list (on Windows the one default path, on Linux the
// bundled designs; an empty list counts as one empty entry).
std::vector<std::string> ReadFirstDesignEntries(Profile& profile, const std::vector<std::string>& defaultDesigns);

// File01 (or the default list) always counts, even when empty; File02 onward
// are read up to the first empty value.
SaverSettings ReadSaverSettings(Profile& profile, const std::vector<std::string>& defaultDesigns);

}  // namespace mirabo
