/*
 * Opens an X connection, builds window system, boxes and shell on it and hands them to StartSaver,
 * whose result is returned. If the connection does not open, the caller's line is printed and the
 * result is 1.
 */
#include <cstdio>

#include "backends/x11/x11_app_shell.h"
#include "backends/x11/x11_connection.h"
#include "backends/x11/x11_message_box.h"
#include "backends/x11/x11_window_system.h"
#include "display_savers.h"
#include "saver_start.h"

int RunOnX11(mirabo::SaverRequest request, int stopDescriptor, const char* noDisplayLine) {
  mirabo::X11Connection connection;
  if (!connection.IsOpen()) {
    std::fprintf(stderr, "mirabokun: %s\n", noDisplayLine);
    return 1;
  }
  // The root comes from the connection, so this follows the IsOpen check.
  if (request.windowSource == mirabo::WindowSource::kRootWindow) request.window = connection.Root();
  mirabo::X11WindowSystem windows(connection);
  windows.StopWhenReadable(stopDescriptor);
  mirabo::X11MessageBoxes boxes(windows, kApplicationTitle);
  mirabo::X11AppShell shell(windows);
  SaverDisplay display{connection, windows, boxes, shell, connection.GetScreenSize(), [&windows] { windows.Run(); }};
  return StartSaver(request, display);
}
