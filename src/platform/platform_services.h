#pragma once

#include <string>
#include <vector>

#include "platform/input_file.h"
#include "platform/message_boxes.h"
#include "platform/message_language.h"
#include "platform/profile.h"
#include "platform/random_generator.h"
#include "platform/screen_metrics.h"
#include "platform/window.h"

namespace mirabo {

// What the core asks of the platform, handed to the saver window object by the
// program that builds it (the real application, the vxf tool or a test).
struct PlatformServices {
  Profile& profile;
  FileOpener& files;
  ScreenMetrics& screen;
  RandomGenerator& random;
  MessageBoxes& messages;
  WindowSystem& windows;
  // The design list when the settings hold no File01 value.
  std::vector<std::string> defaultDesigns = {};
  // The words of the boxes the core shows.
  MessageLanguage language = MessageLanguage::kWindows;
};

}  // namespace mirabo
