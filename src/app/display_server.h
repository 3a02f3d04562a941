#pragma once

#include <functional>
#include <optional>
#include <string>

namespace mirabo {

struct SaverRequest;

// The display server the Linux saver shows itself on.
enum class DisplayServer {
  kNone,  // none chosen (--backend not given), or none to be had
  kX11,
  kWayland,
};

// --backend's value: "x11" or "wayland"; nothing for another word.
std::optional<DisplayServer> DisplayServerNamed(const std::string& word);

// True when the request names an X window to fill: the daemon's variable,
// /p or -window-id (-root alone names none).
bool NamesXWindow(const SaverRequest& request);

// Where the saver goes: X when the request names an X window to fill (the
// daemon's variable, /p, -window-id); else where --backend says; else
// Wayland when `waylandAnswers` (asked only then: $WAYLAND_DISPLAY is set and
// a compositor answers there); else X when $DISPLAY is set; else none.
DisplayServer ChooseDisplayServer(const SaverRequest& request, const std::function<bool()>& waylandAnswers,
                                  bool displaySet);

}  // namespace mirabo
