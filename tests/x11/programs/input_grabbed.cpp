// Whether another client holds the pointer and the keyboard:
//   input_grabbed
// tries to grab each on the root window and exits 0 when both are refused as
// already grabbed, 1 when either is free. X cannot be asked who holds a grab;
// a trial grab is the only way to learn that someone does. A trial grab that
// succeeds is released at once, but it could still take the place of a grab
// asked for at that moment: run this only once the grabs have been asked for.
#include <X11/Xlib.h>

#include <cstdio>

namespace {

const char* Outcome(int status) {
  switch (status) {
    case GrabSuccess:
      return "free";
    case AlreadyGrabbed:
      return "held by another client";
    case GrabNotViewable:
      return "not viewable";
    case GrabFrozen:
      return "frozen";
    default:
      return "refused";
  }
}

}  // namespace

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("input_grabbed: no display\n", stderr);
    return 2;
  }
  const ::Window root = DefaultRootWindow(display);
  const int pointer = XGrabPointer(display, root, False, 0, GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
  if (pointer == GrabSuccess) XUngrabPointer(display, CurrentTime);
  const int keyboard = XGrabKeyboard(display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime);
  if (keyboard == GrabSuccess) XUngrabKeyboard(display, CurrentTime);
  XSync(display, False);
  XCloseDisplay(display);
  std::printf("pointer: %s; keyboard: %s\n", Outcome(pointer), Outcome(keyboard));
  return pointer == AlreadyGrabbed && keyboard == AlreadyGrabbed ? 0 : 1;
}
