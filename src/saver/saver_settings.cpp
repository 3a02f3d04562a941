#include "saver/saver_settings.h"

#include <cstdio>

namespace mirabo {

std::string DesignFileValueName(int index) {
  char name[16];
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

int ReadNumberSetting(Profile& profile, const NumberSetting& setting) {
  return profile.GetProfileInt(kConfigSection, setting.name, setting.defaultValue);
}

SaverSettings ReadSaverSettings(Profile& profile) {
  SaverSettings settings;
  settings.penSize = ReadNumberSetting(profile, kPenSizeSetting);
  settings.rotation = ReadNumberSetting(profile, kRotationSetting);
  // Multiplied as 32-bit unsigned so that an absurd stored value wraps instead
  // of overflowing.
  settings.timerPeriod = static_cast<int>(static_cast<unsigned>(ReadNumberSetting(profile, kDrawSpeedSetting)) * 10u);
  settings.reduction = ReadNumberSetting(profile, kReductionSetting);
  settings.holdTime = ReadNumberSetting(profile, kHoldTimeSetting);
  settings.drawStep = MapDrawStep(ReadNumberSetting(profile, kDrawStepSetting));

  settings.files[0] = profile.GetProfileString(kFileListSection, DesignFileValueName(0), kDefaultDesignFile);
  settings.fileCount = 1;
  for (int i = 1; i < kMaxDesignFiles; ++i) {
    settings.files[i] = profile.GetProfileString(kFileListSection, DesignFileValueName(i), "");
    if (settings.files[i].empty()) break;
    ++settings.fileCount;
  }
  return settings;
}

}  // namespace mirabo
