#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "saver/saver_window_group.h"
#include "saver/stitch_wnd.h"

namespace mirabo {

// System commands the full-screen window swallows: this one and kSysCommandClose.
inline constexpr uint32_t kSysCommandScreenSave = 61760;

// The full-screen saver of one monitor: a top-most popup over it that hides
// the pointer and, with every window of its group, closes on any key, any
// button, a turn of the wheel, a mouse movement of more than a few pixels
// from where the pointer was first seen over any of them, the activation
// going to another program, or a change of the monitors.
class CSaverWnd : public CStitchWnd {
 public:
  // Squared distance from the first mouse position beyond which a move closes.
  static constexpr int32_t kMouseMoveThreshold = 10;

  // A window of its own group, or of the given one (the other monitors').
  explicit CSaverWnd(const PlatformServices& services, std::shared_ptr<SaverWindowGroup> group = nullptr);

  // Creates the window over the primary monitor, or over the given one (in
  // desktop coordinates); false when it cannot be created.
  bool CreateFullScreen();
  bool CreateFullScreen(const Rect& monitor);
  ~CSaverWnd() override;
  CSaverWnd(const CSaverWnd&) = delete;
  CSaverWnd& operator=(const CSaverWnd&) = delete;

  void OnDestroy() override;
  void OnMouseMove(int x, int y) override;
  void OnButtonDown() override;
  void OnMouseWheel() override;
  void OnKeyDown() override;
  void OnSysKeyDown() override;
  void OnActivate(bool active, Window* other) override;
  void OnActivateApp(bool active) override;
  void OnDisplayChange() override;
  bool OnSysCommand(uint32_t command) override;
  bool OnSetCursor() override;
  bool OnNcActivate(bool active) override;

  // The first mouse position this window saw, in client coordinates.
  std::optional<std::pair<int32_t, int32_t>> FirstMousePosition() const;

 private:
  void Close();

  // -1 until the first move.
  int32_t m_nFirstMouseX = -1;
  int32_t m_nFirstMouseY = -1;

  std::shared_ptr<SaverWindowGroup> m_group;
  Rect m_desktopRect;  // where the window lies on the desktop (its monitor)
};

}  // namespace mirabo
