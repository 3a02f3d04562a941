// A window of a program other than the saver, for the saver's preview to fill:
//   parent_window WIDTH HEIGHT
// maps a window of that size, prints its id in decimal, then destroys it when
// a line "destroy" arrives on stdin, and ends at the end of stdin.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: parent_window WIDTH HEIGHT\n", stderr);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("parent_window: no display\n", stderr);
    return 1;
  }
  const int screen = DefaultScreen(display);
  const ::Window window =
      XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, static_cast<unsigned>(std::atoi(argv[1])),
                          static_cast<unsigned>(std::atoi(argv[2])), 0, BlackPixel(display, screen),
                          BlackPixel(display, screen));
  XMapWindow(display, window);
  XSync(display, False);
  std::printf("%lu\n", window);
  std::fflush(stdout);

  std::string line;
  while (std::getline(std::cin, line)) {
    if (line == "destroy") {
      XDestroyWindow(display, window);
      XSync(display, False);
      std::puts("destroyed");
      std::fflush(stdout);
    }
  }
  XCloseDisplay(display);
  return 0;
}
