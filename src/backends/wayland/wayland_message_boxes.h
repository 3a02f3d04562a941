#pragma once

#include <functional>
#include <string>
#include <utility>

#include "backends/wayland/wayland_window_system.h"
#include "platform/message_boxes.h"

namespace mirabo {

// A box with a title, lines of text and OK: said on stderr as one line (its
// title, then its lines), and closed at once: `closed` runs (when not empty)
// before this returns.
void ShowWaylandMessageBox(WaylandWindowSystem& windows, const std::string& title, const std::string& text,
                           MessageIcon icon, std::function<void()> closed = {});

// One box's text as one line: its lines joined, blank ones left out.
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
