/*
 * Runs the saver on a Wayland display that the caller has opened. It settles the mode and the
 * primary size, then builds window system, boxes and shell as locals and hands them to StartSaver
 * in one SaverDisplay.
 */
#include <cstdio>
#include <vector>

#include "backends/wayland/wayland_app_shell.h"
#include "backends/wayland/wayland_display.h"
#include "backends/wayland/wayland_message_boxes.h"
#include "backends/wayland/wayland_window_system.h"
#include "display_savers.h"
#include "saver_start.h"

int RunOnWayland(mirabo::WaylandDisplay& display, mirabo::SaverRequest request, int stopDescriptor) {
  // No window here is the root: -root draws on each output's background.
  if (request.windowSource == mirabo::WindowSource::kRootWindow) {
    // Checked before the window system is built, so a refused -root ends with status 1 and nothing
    // to undo.
    if (display.layerShell() == nullptr) {
      std::fputs("mirabokun: -root needs a compositor with the layer shell, which has a background layer\n", stderr);
      return 1;
    }
    request.mode = mirabo::SaverMode::kBackground;
  }
  mirabo::WaylandWindowSystem windows(display);
  windows.StopWhenReadable(stopDescriptor);
  mirabo::WaylandMessageBoxes boxes(windows, kApplicationTitle);
  mirabo::WaylandAppShell shell(windows);
  // A top-level window is sized in logical units, whatever the output's scale.
  mirabo::ScreenSize primary = display.GetScreenSize();
  // With no outputs listed, the size from GetScreenSize() stands.
  if (const std::vector<mirabo::OutputPlace> outputs = display.Outputs(); !outputs.empty()) {
    primary = {outputs.front().logicalWidth, outputs.front().logicalHeight};
  }
  // The callback holds `windows` by reference, so it must not outlive this call.
  SaverDisplay saver{display, windows, boxes, shell, primary, [&windows] { windows.Run(); }};
  return StartSaver(request, saver);
}
