/*
 * Reads the numbers and the design list out of the profile into one SaverSettings. The numbers go
 * through the setting table, and two of them are converted on the way. The list gets its head from
 * File01 or the default designs and its tail from the later values. HoldsDesignList and
 * ReadFirstDesignEntries share one probe of File01, so they agree on when the defaults apply.
 */
#include "saver/saver_settings.h"

#include <cstdio>
#include <utility>

#include "saver/setting_table.h"

namespace mirabo {

std::string DesignFileValueName(int index) {
  char name[16];
  // Index 0 gives "File01". The longest int takes 11 characters with its sign, so 16 bytes also
  // hold "File" and the NUL.
  std::snprintf(name, sizeof name, "File%02d", index + 1);
  return name;
}

int MapDrawStep(int code) {
  if (code <= 0) return 1;
  switch (code) {
    case 1: return 2;
    case 2: return 3;
    default: return 5;
  }
}

// Unsigned multiplication wraps where a signed one would be undefined.
int TimerPeriodOf(int drawSpeed) { return static_cast<int>(static_cast<unsigned>(drawSpeed) * 10u); }

namespace {

// No stored text holds a NUL, so this default tells a missing value from any
// stored one.
const std::string kMissing("\0", 1);

std::string ReadFirstValueOrMissing(Profile& profile) {
  return profile.GetProfileString(kFileListSection, DesignFileValueName(0), kMissing);
}

}  // namespace

bool HoldsDesignList(Profile& profile) { return ReadFirstValueOrMissing(profile) != kMissing; }

std::vector<std::string> ReadFirstDesignEntries(Profile& profile, const std::vector<std::string>& defaultDesigns) {
  std::string first = ReadFirstValueOrMissing(profile);
  if (first != kMissing) return {first};
  // One empty entry keeps the file count at 1, so a play position of count - 1 starts at 0.
  if (defaultDesigns.empty()) return {""};
  return defaultDesigns;
}

SaverSettings ReadSaverSettings(Profile& profile, const std::vector<std::string>& defaultDesigns) {
  SaverSettings settings;
  settings.penSize = ReadSetting(profile, kPenSize);
  settings.rotation = ReadSetting(profile, kRotation);
  settings.timerPeriod = TimerPeriodOf(ReadSetting(profile, kDrawSpeed));
  settings.reduction = ReadSetting(profile, kReduction);
  settings.holdTime = ReadSetting(profile, kHoldTime);
  settings.drawStep = MapDrawStep(ReadSetting(profile, kDrawStep));

  settings.fileCount = 0;
  for (const std::string& path : ReadFirstDesignEntries(profile, defaultDesigns)) {
    if (settings.fileCount < kMaxDesignFiles) settings.files[settings.fileCount++] = path;
  }
  // Starts at File02 whichever head was used: after three default designs, File02 lands in
  // files[3].
  for (int i = 1; i < kMaxDesignFiles && settings.fileCount < kMaxDesignFiles; ++i) {
    std::string path = profile.GetProfileString(kFileListSection, DesignFileValueName(i), "");
    if (path.empty()) break;
    settings.files[settings.fileCount++] = std::move(path);
  }
  return settings;
}

}  // namespace mirabo
