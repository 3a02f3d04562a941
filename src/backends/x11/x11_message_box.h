#pragma once

#include <functional>
#include <string>
#include <utility>

#include "backends/x11/x11_window_system.h"
#include "platform/message_boxes.h"

namespace mirabo {

// A small window of our own with a title, lines of text, an optional error
// sign and an OK button. It is not modal: the program's loop serves it beside
// the saver windows, which keep ticking, until Return, Escape, space, a click
// on OK or the window manager's close button ends it; then `closed` runs (when
// not empty), from that loop.
void ShowX11MessageBox(X11WindowSystem& windows, const std::string& title, const std::string& text,
                       MessageIcon icon, std::function<void()> closed = {});

// The message boxes of the program, captioned with the application title.
class X11MessageBoxes : public MessageBoxes {
 public:
  X11MessageBoxes(X11WindowSystem& windows, std::string title) : m_windows(windows), m_title(std::move(title)) {}
  void ShowMessage(const std::string& text, MessageIcon icon, std::function<void()> closed) override {
    ShowX11MessageBox(m_windows, m_title, text, icon, std::move(closed));
  }

 private:
  X11WindowSystem& m_windows;
  std::string m_title;
};

}  // namespace mirabo
