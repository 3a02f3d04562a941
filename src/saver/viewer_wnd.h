#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "saver/stitch_wnd.h"

namespace mirabo {

// The viewer's window size unless the user or the window manager says otherwise.
inline constexpr int kViewerWidth = 1280;
inline constexpr int kViewerHeight = 720;

// "MiraboKun — NAME", NAME the file name of the design at `designPath`;
// "MiraboKun" alone before any design.
std::string ViewerTitle(const std::string& designPath);

// The saver in an ordinary top-level window: its client area is the screen,
// so it shows the full-screen picture (logo and caption included) at the
// window's size; a resize lays the picture out anew as a new screen size
// would, and a repaint starts the design again. Input does not end it, except
// q, Escape and the window's close button; the pointer stays visible. The
// title names the design being drawn. A design that can no longer be read
// is named once in a box and left out; when none is left the window closes.
class CViewerWnd : public CStitchWnd {
 public:
  // `noDesignsLeft` runs when the window closes because none of its designs
  // can be read any more.
  explicit CViewerWnd(const PlatformServices& services, std::function<void()> noDesignsLeft = {});

  // Creates the window at the given client size, placed by the window
  // manager; false when it cannot be created.
  bool CreateViewer(int width, int height);

  int OnCreate() override;
  void OnSize(int clientWidth, int clientHeight) override;
  void OnTimer(int id) override;
  bool OnEraseBkgnd(DeviceContext& dc) override;
  void OnChar(uint32_t character) override;
  void OnDestroy() override;
  bool OnSetCursor() override;

 protected:
  ScreenSize MonitorSize() override;
  void OnNoDesignsLeft() override;

 private:
  void ShowTitle();

  std::string m_titledFile;  // the design the title names
  std::function<void()> m_noDesignsLeft;
};

}  // namespace mirabo
