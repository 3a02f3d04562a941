#pragma once

#include <functional>

#include "app/saver_request.h"
#include "platform/app_shell.h"
#include "platform/message_boxes.h"
#include "platform/screen_metrics.h"
#include "platform/window.h"

// The title of the program's boxes.
inline constexpr const char* kApplicationTitle = "MiraboKun";

// What a display gives the saver's start-up, and its loop.
struct SaverDisplay {
  mirabo::ScreenMetrics& screen;
  mirabo::WindowSystem& windows;
  mirabo::MessageBoxes& boxes;
  mirabo::AppShell& shell;
  // The primary monitor in the units a window is sized in, which the
  // viewer's first size follows.
  mirabo::ScreenSize primary;
  // Runs the loop while a saver window or a box lives.
  std::function<void()> run;
};

// The start-up both displays share: the settings and this run's options,
// the generator's seed, how unusable designs are answered, CSaverApp, then
// the loop. Returns the program's exit status.
int StartSaver(const mirabo::SaverRequest& request, SaverDisplay& display);
