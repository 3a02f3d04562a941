// The least an X client can do that draws on a timer: wake every PERIOD ms
// (default 30, the saver's default tick), fill 20 small rectangles in one
// request, send it, take in events, sleep. x11_bench.sh runs it beside the saver
// to show what the wake-ups alone cost on the machine at hand.
//
// usage: xlib_floor_client [PERIOD_MS]; runs until killed.
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "scheduler/tick_schedule.h"

int main(int argc, char** argv) {
  const long periodMs = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 30;
  if (periodMs < 1) {
    std::fputs("usage: xlib_floor_client [PERIOD_MS]\n", stderr);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("xlib_floor_client: cannot open the display\n", stderr);
    return 1;
  }
  const int screen = DefaultScreen(display);
  const int width = DisplayWidth(display, screen);
  const int height = DisplayHeight(display, screen);
  const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, width, height, 0, 0,
                                            0xADD8E6);
  XSelectInput(display, window, KeyPressMask | ButtonPressMask | PointerMotionMask | StructureNotifyMask);
  XMapRaised(display, window);
  GC gc = XCreateGC(display, window, 0, nullptr);

  // The saver's own schedule, so that both wake at the same moments.
  using mirabo::TickSchedule;
  TickSchedule schedule(TickSchedule::Clock::now(), std::chrono::milliseconds(periodMs));
  std::array<XRectangle, 20> rectangles{};
  for (unsigned tick = 0;; ++tick) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
    }
    const auto left = schedule.TimeLeft(TickSchedule::Clock::now());
    if (left.count() > 0) {
      const timespec timeout{static_cast<time_t>(left.count() / 1'000'000'000),
                             static_cast<long>(left.count() % 1'000'000'000)};
      pollfd connection{ConnectionNumber(display), POLLIN, 0};
      ppoll(&connection, 1, &timeout, nullptr);
    }
    schedule.Advance(TickSchedule::Clock::now());

    // A short run of one-pixel rows that moves on each tick, like a stitch.
    const int x = static_cast<int>(tick * 7 % static_cast<unsigned>(std::max(width - 40, 1)));
    const int y = static_cast<int>(tick * 3 % static_cast<unsigned>(std::max(height - 40, 1)));
    for (size_t i = 0; i < rectangles.size(); ++i) {
      rectangles[i] = XRectangle{static_cast<short>(x + i), static_cast<short>(y + i), 3, 1};
    }
    XSetForeground(display, gc, tick * 2654435761U & 0xFFFFFF);
    // Sent by the XPending that starts the next round, as the saver's loop does.
    XFillRectangles(display, window, gc, rectangles.data(), static_cast<int>(rectangles.size()));
  }
}
