#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "design/point_buffer.h"
#include "design/vxf_reader.h"
#include "platform/platform_services.h"
#include "platform/window.h"
#include "player/fitted_stitches.h"
#include "player/play_speed.h"
#include "player/played_design.h"
#include "player/player_layout.h"
#include "player/player_state.h"

namespace mirabo {

// The player's tick: the stitches due since the last one are drawn on it.
inline constexpr int kPlayerTickMs = 30;

// A top-level window that stitches out one design at a time, unturned and
// fitted above a timeline of its colour blocks, with a status line. It plays,
// pauses, steps and seeks from the keyboard and the timeline:
//   Space play or pause; Right / Left a stitch forward / back (pausing);
//   Page Down / Page Up the next / previous colour change; Home the start;
//   End the whole design (seeks keep playing or paused as they were);
//   + or = / - double / halve the speed; n / p the next / previous design,
//   wrapping at the ends; f full screen or back; q or Escape close.
// A left click on the timeline, or a drag along it, seeks there; the needle
// holds still while the button is down. Play stops at the end of a design;
// play there starts it again. Each design begins at its start, playing. The
// line thickness is the saver's PenSize setting of the profile, within the
// range its page offers. Destroying the window ends the program's loop.
class CPlayerWnd : public Window {
 public:
  static constexpr int kTimerId = 1;

  // Plays the designs at `paths`, in that order, starting with the first.
  // `noDesignsLeft` runs when the window closes because none of them can be
  // read. The object deletes itself once its native window is gone.
  CPlayerWnd(const PlatformServices& services, std::vector<std::string> paths,
             std::function<void()> noDesignsLeft = {});
  ~CPlayerWnd() override;
  CPlayerWnd(const CPlayerWnd&) = delete;
  CPlayerWnd& operator=(const CPlayerWnd&) = delete;

  // Creates the window at the given client size, placed by the window
  // manager; false when it cannot be created.
  bool CreatePlayer(int width, int height);
  // Where a design that cannot be read is told, once, with the reader's
  // reason, in place of a message box (a program with a terminal prints it).
  // Either way the design is left out of the list. Set it before
  // CreatePlayer: the first design is read at creation.
  void ReportUnreadableDesignsTo(std::function<void(const std::string& path, VxfReadStatus status)> report);

  // Window handlers.
  int OnCreate() override;
  void OnSize(int clientWidth, int clientHeight) override;
  void OnTimer(int id) override;
  bool OnEraseBkgnd(DeviceContext& dc) override;
  void OnChar(uint32_t character) override;
  void OnNavigationKey(NavigationKey key) override;
  void OnLeftButtonDown(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void OnLeftButtonUp(int x, int y) override;
  void OnDestroy() override;
  void PostNcDestroy() override;
  bool OnSetCursor() override;

  // What the keys do, for a caller with keys of its own.
  void TogglePause();
  // Moves by `stitches` (negative: back) and pauses.
  void Step(int32_t stitches);
  // Goes to position `position` (kept within the design), playing or paused as before.
  void SeekTo(int32_t position);
  void SeekToNextColorChange();
  void SeekToPreviousColorChange();
  void ChangeSpeed(bool faster);
  void ShowNextDesign();
  void ShowPreviousDesign();
  void ToggleFullScreen();

  PlayerState State() const;
  // The status line: "stitch N of M   colour K of C   S stitches/s", and
  // "paused" while paused.
  std::string StatusText() const;
  // The design being played; empty before any.
  const std::string& DesignPath() const;

 private:
  // Reads the design at `index` of the list, or when it cannot be read tells
  // so, leaves it out and goes on in `direction` (1 or -1), wrapping; when
  // none is left, says so and closes. False then.
  bool LoadDesign(int32_t index, int direction);
  void ReportUnreadable(const std::string& path, VxfReadStatus status);
  // The client area is to be laid out anew, the design fitted into it and
  // the picture drawn again, at the next erase.
  void LayOutAnew();
  void LayOut(int logPixels);
  // The whole client area drawn to the position.
  void DrawAll(DeviceContext& dc);
  // Brings what is shown to the position: only the new stitches forward,
  // the picture drawn anew from the start backward.
  void ShowPosition();
  void DrawNeedleMarks(DeviceContext& dc);
  void DrawStatusAndTimeline(DeviceContext& dc);
  bool InTimelineBand(int x, int y) const;
  int32_t ColorBlockOf(int32_t position) const;

  PlatformServices m_services;
  std::vector<std::string> m_paths;
  std::function<void()> m_noDesignsLeft;
  // None: a message box.
  std::function<void(const std::string& path, VxfReadStatus status)> m_reportUnreadable;
  int m_penWidth;
  PointBuffer m_rawPoints;
  PlayedDesign m_design;
  FittedStitches m_fitted;
  PlayerLayout m_layout;
  bool m_layoutStale = true;
  int32_t m_fileIndex = 0;
  std::string m_path;
  int32_t m_position = 0;
  int32_t m_shown = -1;  // the position the picture shows; -1 until the next erase draws it
  std::optional<std::array<Rect, 4>> m_marksShown;
  int m_speed = kDefaultPlaySpeed;
  StitchClock m_clock;
  bool m_paused = false;
  bool m_dragging = false;
  bool m_fullScreen = false;
};

}  // namespace mirabo
