// A pointer the tests plug into a compositor's seat:
//   virtual_pointer STEP...
// with the steps
//   move DX DY       relative motion, in pixels
//   click [BUTTON]   press and release (default 0x110, the left button)
//   wheel [STEPS]    vertical wheel, one notch a step (default 1; negative goes up)
//   wait-ms N        keeps the pointer plugged in for N ms before the next step
// Each step ends with a frame. The pointer stays plugged in from the first step to the last,
// and a roundtrip after them makes sure the compositor has taken them all before it is
// unplugged: a pointer that leaves at once, or a seat without one, delivers nothing.
// Exits 0, 1 when the compositor offers no virtual pointers, 2 on a bad step.
#include <wayland-client.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

namespace {

constexpr uint32_t kLeftButton = 0x110;  // BTN_LEFT
constexpr uint32_t kVerticalAxis = 0;    // wl_pointer.axis.vertical_scroll
constexpr uint32_t kWheelSource = 0;     // wl_pointer.axis_source.wheel
constexpr double kWheelNotch = 15.0;     // what one notch scrolls, as wheels usually report it

struct Globals {
  wl_seat* seat = nullptr;
  zwlr_virtual_pointer_manager_v1* manager = nullptr;
};

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
  auto* globals = static_cast<Globals*>(data);
  if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals->seat == nullptr) {
    globals->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  } else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
    globals->manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
        wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
  }
}

void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

// Milliseconds of a monotonic clock, as input events carry them.
uint32_t NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

void SleepMs(long ms) {
  timespec rest{ms / 1000, (ms % 1000) * 1000000};
  while (nanosleep(&rest, &rest) == -1 && errno == EINTR) {
  }
}

bool ParseNumber(const char* text, double& value) {
  char* end = nullptr;
  value = std::strtod(text, &end);
  return end != text && *end == '\0';
}

// The steps from argv; false, with a message, when one cannot be read.
struct Step {
  std::string name;
  double first = 0;
  double second = 0;
};

bool ParseSteps(int argc, char** argv, std::vector<Step>& steps) {
  for (int i = 1; i < argc; ++i) {
    Step step{argv[i]};
    int wanted = 0;
    bool optional = false;
    if (step.name == "move") {
      wanted = 2;
    } else if (step.name == "click") {
      step.first = kLeftButton;
      wanted = 1;
      optional = true;
    } else if (step.name == "wheel") {
      step.first = 1;
      wanted = 1;
      optional = true;
    } else if (step.name == "wait-ms") {
      wanted = 1;
    } else {
      std::fprintf(stderr, "virtual_pointer: unknown step '%s'\n", argv[i]);
      return false;
    }
    double* values[] = {&step.first, &step.second};
    for (int k = 0; k < wanted; ++k) {
      double value = 0;
      if (i + 1 < argc && ParseNumber(argv[i + 1], value)) {
        *values[k] = value;
        ++i;
      } else if (!optional) {
        std::fprintf(stderr, "virtual_pointer: '%s' needs %d number(s)\n", step.name.c_str(), wanted);
        return false;
      }
    }
    steps.push_back(step);
  }
  return true;
}

void Send(zwlr_virtual_pointer_v1* pointer, const Step& step) {
  if (step.name == "move") {
    zwlr_virtual_pointer_v1_motion(pointer, NowMs(), wl_fixed_from_double(step.first),
                                   wl_fixed_from_double(step.second));
  } else if (step.name == "click") {
    const auto button = static_cast<uint32_t>(step.first);
    zwlr_virtual_pointer_v1_button(pointer, NowMs(), button, WL_POINTER_BUTTON_STATE_PRESSED);
    zwlr_virtual_pointer_v1_frame(pointer);
    zwlr_virtual_pointer_v1_button(pointer, NowMs(), button, WL_POINTER_BUTTON_STATE_RELEASED);
  } else if (step.name == "wheel") {
    zwlr_virtual_pointer_v1_axis_source(pointer, kWheelSource);
    zwlr_virtual_pointer_v1_axis_discrete(pointer, NowMs(), kVerticalAxis,
                                          wl_fixed_from_double(step.first * kWheelNotch),
                                          static_cast<int32_t>(step.first));
  } else if (step.name == "wait-ms") {
    SleepMs(static_cast<long>(step.first));
    return;
  }
  zwlr_virtual_pointer_v1_frame(pointer);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Step> steps;
  if (!ParseSteps(argc, argv, steps)) return 2;
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) {
    std::fputs("virtual_pointer: no Wayland display\n", stderr);
    return 1;
  }
  Globals globals;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistryListener, &globals);
  wl_display_roundtrip(display);
  if (globals.manager == nullptr) {
    std::fputs("virtual_pointer: the compositor offers no virtual pointers\n", stderr);
    return 1;
  }
  zwlr_virtual_pointer_v1* pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, globals.seat);
  // The seat gains its pointer before the first step arrives.
  wl_display_roundtrip(display);
  for (const Step& step : steps) {
    Send(pointer, step);
    wl_display_flush(display);
  }
  const bool taken = wl_display_roundtrip(display) != -1;
  zwlr_virtual_pointer_v1_destroy(pointer);
  zwlr_virtual_pointer_manager_v1_destroy(globals.manager);
  if (globals.seat != nullptr) wl_seat_destroy(globals.seat);
  wl_registry_destroy(registry);
  wl_display_roundtrip(display);
  wl_display_disconnect(display);
  if (!taken) {
    std::fputs("virtual_pointer: the compositor went away\n", stderr);
    return 1;
  }
  return 0;
}
