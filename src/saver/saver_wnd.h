#pragma once

#include <cstdint>

#include "saver/stitch_wnd.h"

namespace mirabo {

// System commands the full-screen window swallows.
inline constexpr uint32_t kSysCommandScreenSave = 61760;
inline constexpr uint32_t kSysCommandClose = 61536;

// The full-screen saver: a top-most popup over the whole screen that hides the
// pointer and closes on any key, any button, a mouse movement of more than a
// few pixels from where the pointer was first seen, or loss of activation.
class CSaverWnd : public CStitchWnd {
 public:
  // Squared distance from the first mouse position beyond which a move closes.
  static constexpr int32_t kMouseMoveThreshold = 10;

  explicit CSaverWnd(const PlatformServices& services);

  // Creates the window over the whole screen; false when it cannot be created.
  bool CreateFullScreen();

  void OnDestroy() override;
  void OnMouseMove(int x, int y) override;
  void OnButtonDown() override;
  void OnKeyDown() override;
  void OnSysKeyDown() override;
  void OnActivate(bool active) override;
  void OnActivateApp(bool active) override;
  bool OnSysCommand(uint32_t command) override;
  bool OnSetCursor() override;
  bool OnNcActivate(bool active) override;

  // The first mouse position seen, in client coordinates; -1 until then.
  int32_t m_nFirstMouseX = -1;
  int32_t m_nFirstMouseY = -1;

 private:
  void Close();
};

}  // namespace mirabo
