// A window of a program other than the saver, for the saver's preview to fill:
//   parent_window [--unmapped] WIDTH HEIGHT [X Y]
// maps a window of that size (at X,Y of the root, default its top left; with
// no window manager it stays there), prints its id in decimal, then destroys
// it when a line "destroy" arrives on stdin, and ends at the end of stdin.
// --unmapped leaves it unmapped until a line "map" arrives, as the X
// screensaver daemon may map its window only after the hack has started.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  const bool unmapped = argc > 1 && std::string(argv[1]) == "--unmapped";
  if (unmapped) {
    --argc;
    ++argv;
  }
  if (argc != 3 && argc != 5) {
    std::fputs("usage: parent_window [--unmapped] WIDTH HEIGHT [X Y]\n", stderr);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("parent_window: no display\n", stderr);
    return 1;
  }
  const int screen = DefaultScreen(display);
  const int x = argc == 5 ? std::atoi(argv[3]) : 0;
  const int y = argc == 5 ? std::atoi(argv[4]) : 0;
  const ::Window window =
      XCreateSimpleWindow(display, RootWindow(display, screen), x, y, static_cast<unsigned>(std::atoi(argv[1])),
                          static_cast<unsigned>(std::atoi(argv[2])), 0, BlackPixel(display, screen),
                          BlackPixel(display, screen));
  if (!unmapped) XMapWindow(display, window);
  XSync(display, False);
  std::printf("%lu\n", window);
  std::fflush(stdout);

  std::string line;
  while (std::getline(std::cin, line)) {
    if (line == "map") {
      XMapWindow(display, window);
      XSync(display, False);
      std::puts("mapped");
      std::fflush(stdout);
    } else if (line == "destroy") {
      XDestroyWindow(display, window);
      XSync(display, False);
      std::puts("destroyed");
      std::fflush(stdout);
    }
  }
  XCloseDisplay(display);
  return 0;
}
