#pragma once

#include <X11/Xlib.h>

#include <string>

namespace mirabo {

// What makes a window of ours an ordinary one for the window manager: the
// close button asks us (WM_DELETE_WINDOW) instead of killing the connection,
// the size we made it with is the size asked for, and the window names its
// process.
void SetTopLevelHints(Display* display, ::Window window, int width, int height);

// The title, meant as UTF-8: _NET_WM_NAME for today's window managers, and
// WM_NAME as Xlib encodes it for older ones; the same for the icon's name.
void SetWindowTitle(Display* display, ::Window window, const std::string& title);

// Asks the window manager to show the window over its whole monitor, without
// its frame, or as it was (_NET_WM_STATE_FULLSCREEN); the new size comes as a
// ConfigureNotify. Nothing happens without a window manager that knows it.
void AskFullScreen(Display* display, ::Window root, ::Window window, bool fullScreen);

// True for the window manager's request to close the window.
bool IsDeleteRequest(Display* display, const XClientMessageEvent& event);

}  // namespace mirabo
