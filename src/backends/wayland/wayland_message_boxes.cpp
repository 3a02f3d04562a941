#include "backends/wayland/wayland_message_boxes.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <sstream>
#include <utility>

#include "backends/cairo/message_box_picture.h"
#include "backends/wayland/wayland_native.h"

namespace mirabo {

namespace {

// A box as a window of the loop: a toplevel of the picture's size, drawn
// whole at the scale of the outputs it shows on, closed by a key that closes
// boxes, a click on OK or the compositor's close; then `closed` runs, from
// the loop. Ended with the program (a termination signal), it runs nothing.
class MessageBoxWindow final : public Window {
 public:
  MessageBoxWindow(WaylandWindowSystem& windows, std::string title, const std::string& text, MessageIcon icon,
                   std::function<void()> closed)
      : m_windows(windows), m_title(std::move(title)), m_picture(text, icon), m_closed(std::move(closed)) {}

  bool Open() {
    if (!m_windows.CreateNativeWindow(*this, kWindowTopLevel | kWindowVisible,
                                      Rect{0, 0, m_picture.Width(), m_picture.Height()}, 0)) {
      return false;
    }
    m_windows.KeepRunningWhile(*this, true);
    return true;
  }

  int OnCreate() override {
    auto& native = static_cast<WaylandWindowSystem::Native&>(*GetNativeWindow());
    native.MakeBox([this](uint32_t symbol) {
      if (KeyClosesMessageBox(symbol)) Close();
    });
    native.SetTitle(m_title);
    return 0;
  }
  bool OnEraseBkgnd(DeviceContext& /*dc*/) override {
    auto& native = static_cast<WaylandWindowSystem::Native&>(*GetNativeWindow());
    native.PaintWhole([this](cairo_t* cr, int scale) { m_picture.Draw(cr, scale); });
    return true;
  }
  void OnMouseMove(int x, int y) override {
    m_pointerX = x;
    m_pointerY = y;
  }
  void OnButtonDown() override {
    const double scale = static_cast<WaylandWindowSystem::Native&>(*GetNativeWindow()).scale();
    if (m_picture.OnOkButton(m_pointerX / scale, m_pointerY / scale)) Close();
  }
  bool OnSysCommand(uint32_t command) override {
    if (command == kSysCommandClose) Close();
    return true;
  }
  void OnDestroy() override { m_windows.KeepRunningWhile(*this, false); }
  void PostNcDestroy() override {
    // Destroyed before `closed` runs, which may open another box.
    const std::function<void()> closed = m_closedByUser ? std::move(m_closed) : std::function<void()>();
    DeleteWhenIdle();
    if (closed) closed();
  }

 private:
  void Close() {
    m_closedByUser = true;
    GetNativeWindow()->PostClose();
  }

  WaylandWindowSystem& m_windows;
  std::string m_title;
  MessageBoxPicture m_picture;
  std::function<void()> m_closed;
  bool m_closedByUser = false;
  int m_pointerX = -1;
  int m_pointerY = -1;
};

}  // namespace

std::string MessageAsLine(const std::string& title, const std::string& text) {
  std::istringstream lines(text);
  std::string line, joined = title + ":";
  while (std::getline(lines, line)) {
    if (!line.empty()) joined += " " + line;
  }
  return joined;
}

void ShowWaylandMessageBox(WaylandWindowSystem& windows, const std::string& title, const std::string& text,
                           MessageIcon icon, std::function<void()> closed) {
  auto* box = new MessageBoxWindow(windows, title, text, icon, closed);
  if (box->Open()) return;
  // Nobody could close a box that cannot be made: it is said as one line.
  delete box;
  std::fprintf(stderr, "mirabokun: %s\n", MessageAsLine(title, text).c_str());
  if (closed) closed();
}

}  // namespace mirabo
