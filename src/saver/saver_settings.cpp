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

SaverSettings ReadSaverSettings(Profile& profile) {
  SaverSettings settings;
  settings.penSize = profile.GetProfileInt(kConfigSection, "PenSize", 1);
  settings.rotation = profile.GetProfileInt(kConfigSection, "Rotation", 1);
  // Multiplied as 32-bit unsigned so that an absurd stored value wraps instead
  // of overflowing.
  settings.timerPeriod = static_cast<int>(static_cast<unsigned>(profile.GetProfileInt(kConfigSection, "DrawSpeed", 3)) * 10u);
  settings.reduction = profile.GetProfileInt(kConfigSection, "Reduction", 60);
  settings.holdTime = profile.GetProfileInt(kConfigSection, "HoldTime", 100);
  settings.drawStep = MapDrawStep(profile.GetProfileInt(kConfigSection, "DrawStep", 2));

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
