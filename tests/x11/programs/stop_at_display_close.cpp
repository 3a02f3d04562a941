// Preloaded into the saver by a test (LD_PRELOAD): when the program closes its
// display, the server first takes every request sent so far, then the process
// stops itself until the test continues it (SIGCONT). Meanwhile the test sees
// which windows the program destroyed itself, before the server would destroy
// the rest with the connection.
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <csignal>

extern "C" int XCloseDisplay(Display* display) {
  using Close = int (*)(Display*);
  static const auto next = reinterpret_cast<Close>(dlsym(RTLD_NEXT, "XCloseDisplay"));
  XSync(display, False);
  std::raise(SIGSTOP);
  return next(display);
}
