#pragma once

#include <functional>
#include <string>
#include <utility>

#include "backends/wayland/wayland_window_system.h"
#include "platform/message_boxes.h"

namespace mirabo {

// A toplevel of our own with a title, cairo's picture of the box (lines of
// text, an optional error sign, an OK button) at the scale of the outputs it
// shows on. It is not modal: the program's loop serves it beside the saver
// windows, which keep ticking, until Return, Escape, space, a click on OK or
// the compositor's close ends it; then `closed` runs (when not empty), from
// that loop. A box that cannot be made is said on stderr as one line, and
// counts as closed at once.
void ShowWaylandMessageBox(WaylandWindowSystem& windows, const std::string& title, const std::string& text,
                           MessageIcon icon, std::function<void()> closed = {});

// One box's title and text as one line: its lines joined, blank ones left out.
std::string MessageAsLine(const std::string& title, const std::string& text);

// The message boxes of the program, captioned with the application title.
class WaylandMessageBoxes : public MessageBoxes {
 public:
  WaylandMessageBoxes(WaylandWindowSystem& windows, std::string title)
      : m_windows(windows), m_title(std::move(title)) {}
  void ShowMessage(const std::string& text, MessageIcon icon, std::function<void()> closed) override {
    ShowWaylandMessageBox(m_windows, m_title, text, icon, std::move(closed));
  }

 private:
  WaylandWindowSystem& m_windows;
  std::string m_title;
};

}  // namespace mirabo
