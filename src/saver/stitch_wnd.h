#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "design/point_buffer.h"
#include "design/stitch_point.h"
#include "design/vxf_format.h"
#include "design/vxf_reader.h"
#include "geometry/bounding_box.h"
#include "platform/colorref.h"
#include "platform/platform_services.h"
#include "platform/window.h"
#include "saver/saver_settings.h"

namespace mirabo {

// The drawing window: owns the saver state (settings and design list, the
// design being shown and the progress of its drawing) and runs the animation
// on its timer. Used directly it is the preview child (and vxf's windows);
// CSaverWnd derives from it for full screen, CNoticeWnd for a message before
// the designs, CViewerWnd for a window of its own.
class CStitchWnd : public Window {
 public:
  static constexpr int kTimerId = 1;

  // Where the cycle stands: the play-list position started last and how far
  // its showing has gone. All but the position are 0 between showings.
  struct CycleProgress {
    int32_t playPos;
    int32_t nextPoint;   // the display entry the renderer looks at next; 0: not drawing
    int32_t colorIndex;  // into the colour list
    int32_t holdCount;   // ticks of hold left
    int32_t pauseLevel;  // of the pause after a hold
  };
  // How the window lays its picture out.
  struct PictureLayout {
    bool preview;          // narrower than its screen: the preview box
    double scale;          // of every drawn coordinate
    ScreenSize screen;     // taken at creation (the viewer: at every size)
    int32_t captionRange;  // of the caption's random x
    int32_t logoX;         // the logo's top-left corner, placed last
    int32_t logoY;
  };
  // The design read last and its showing, as the reader and the geometry left
  // them; the buffers are the window's, valid while it lives.
  struct DesignView {
    VxfReadStatus readStatus;
    int32_t pointCount;
    const CStitchPoint* rawPoints;
    BoundingBox rawBox;
    const CStitchPoint* displayPoints;
    BoundingBox displayBox;
    int32_t offsetX;
    int32_t offsetY;
    std::span<const COLORREF, kMaxColors> colors;  // the whole list
    int32_t colorCount;                            // of the design that named them last
  };

  // Reads the settings once and allocates both point buffers for the object's life.
  CStitchWnd(bool autoDelete, const PlatformServices& services);
  ~CStitchWnd() override;
  CStitchWnd(const CStitchWnd&) = delete;
  CStitchWnd& operator=(const CStitchWnd&) = delete;

  // Creates the native window; its creation takes the size of the monitor
  // that holds it. Only the style, the rectangle and the parent are used.
  virtual bool Create(uint32_t style, const Rect& rect, uintptr_t parent);
  // (Re)starts timer 1 with the given period.
  void StartDrawTimer(int periodMs);
  // Where a design the cycle cannot read is told, with the reader's reason,
  // in place of the box: for a window where nobody could answer one. Such a
  // design is then left out, as LeaveOutUnreadableDesigns says.
  void ReportUnreadableDesignsTo(std::function<void(const std::string& path, VxfReadStatus status)> report);

  // Window handlers.
  int OnCreate() override;
  void OnSize(int clientWidth, int clientHeight) override;
  void OnTimer(int id) override;  // one step of the animation cycle
  bool OnEraseBkgnd(DeviceContext& dc) override;
  void PostNcDestroy() override;

  // Reads the design at `path` and lays out one showing of it, to be drawn
  // from its start; the reader's status. A design refused leaves the showing
  // laid out before it.
  VxfReadStatus ShowDesign(const std::string& path);
  // ShowDesign, then the whole showing drawn at once into the client area,
  // without caption or logo: a picture of one design.
  VxfReadStatus DrawWholeDesign(const std::string& path);
  // Takes display entries laid out elsewhere (an end entry among them, at
  // most kPointCapacity) and their colours (at most kMaxColors) as the
  // showing, to be drawn from its start.
  void ShowPlacedPoints(std::span<const CStitchPoint> points, std::span<const COLORREF> colors);
  // Draws the next stitches of the showing; 1 when its end has been reached.
  int DrawStitches(DeviceContext& dc);

  // Decorations.
  void PlaceLogo(int corner);
  void DrawLogo(DeviceContext& dc);
  void DrawCaption(DeviceContext& dc);

  // The settings the window runs with: as read at construction, with the
  // design list a derived window may have put in their place.
  SaverSettings Settings() const;
  // The path of the design started or shown last; empty before any.
  const std::string& DesignPath() const { return m_szFileName; }
  CycleProgress Progress() const;
  PictureLayout Layout() const;
  DesignView Design() const;

 private:
  // The animation cycle's helpers.
  void ShufflePlayList();
  void ShuffleCorners();
  // The play list's step to the next design, and the one that undoes it.
  void StepPlayPositionForward();
  void StepPlayPositionBack();
  // Copies the path at play-list position `position` into m_szFileName.
  void CopyFileName(int position);

  // Reads the file named by m_szFileName into the colour list and the raw
  // buffer and normalises it. 1 on success; 0 when the file cannot be opened
  // or is not a readable design (m_readStatus says which). Whether a path
  // opens, however long, is the platform's file opener's to say.
  int ReadDesign();
  // Turns and places the read design into the display buffer for one showing.
  void PrepareShowing();

  // The cycle's counters, the window's own, so that windows side by side keep
  // their own play position, hold, pause and logo corner. The play position
  // starts at the last entry, so that the first start shuffles.
  int32_t m_nPlayPos = 0;
  int32_t m_nHoldCount = 0;
  int32_t m_nPauseLevel = 0;
  int32_t m_nCornerCount = 0;

  // Window geometry.
  int32_t m_bPreview = 0;
  double m_dScale = 1.0;
  // Drawing progress.
  int32_t m_nColorIndex = 0;
  int32_t m_nNextPoint = 0;
  // The current showing.
  int32_t offsetX = 0;
  int32_t offsetY = 0;
  BoundingBox m_displayBox;
  BoundingBox m_rawBox;
  // Unknown-thread black until a design names its colours.
  COLORREF m_crColors[kMaxColors];
  int32_t m_nColorCount = 0;  // colours of the current design
  int32_t m_nPointCount = 0;
  VxfReadStatus m_readStatus = VxfReadStatus::kOk;
  // Decorations and play list.
  int32_t m_nCornerOrder[4] = {-1, -1, -1, -1};
  std::string m_szFileName;  // UTF-8
  int32_t m_nPlayList[kMaxDesignFiles];
  int32_t m_bAutoDelete = 0;
  // Settings, fixed for the object's life: the constructor reads them.
  int32_t m_nFileCount;
  std::array<std::string, kMaxDesignFiles> m_strFiles;
  int32_t m_nDrawStep;
  int32_t m_nHoldTime;
  int32_t m_nReduction;
  int32_t m_nTimerPeriod;
  int32_t m_nRotation;
  int32_t m_nPenSize;
  // The two point buffers, kPointCapacity entries each.
  PointBuffer m_pDisplayPoints;
  PointBuffer m_pRawPoints;
  // Logo and caption.
  int32_t m_nLogoX = 0;
  int32_t m_nLogoY = 0;
  int32_t m_nCaptionRange = 0;
  int32_t m_nScreenWidth = 0;
  int32_t m_nScreenHeight = 0;
  PlatformServices m_services;

 protected:
  // Takes the screen size anew: caption range and the logo's corners follow it.
  void TakeMonitorSize();
  // The size of the screen the window draws for: its monitor's.
  virtual ScreenSize MonitorSize();
  const PlatformServices& Services() const { return m_services; }
  // A design is being drawn, held, or in the pause after its hold.
  bool DesignUnderWay() const;
  // Drops the showing under way, so that the next tick starts its play-list
  // entry again.
  void StartDesignAgain();
  // In place of the settings' designs (twenty at most are taken); the next
  // start begins a round.
  void ReplaceDesignList(const std::vector<std::string>& designs);
  // From now on a design the cycle cannot read (deleted while the saver
  // runs, say) is told once and left out of the list, and the window is
  // cleared of the caption and logo drawn for it before the next start.
  // Without this, as on Windows, it is told and tried again every round.
  void LeaveOutUnreadableDesigns() { m_bLeaveOutUnreadable = true; }
  // Called once the last design has been left out; the cycle then starts
  // nothing more.
  virtual void OnNoDesignsLeft() {}

 private:
  CStitchWnd(bool autoDelete, const PlatformServices& services, const SaverSettings& settings);
  void StartNextDesign(DeviceContext& dc);
  void FinishDesign();
  void ReportUnreadableDesign();
  void LeaveOutCurrentDesign();
  COLORREF CurrentPenColor() const;

  // Ticks go on while the error box is open. Shared with the box's closing,
  // which may come after the window has gone.
  std::shared_ptr<bool> m_pErrorBoxOpen = std::make_shared<bool>(false);
  // None: the box.
  std::function<void(const std::string& path, VxfReadStatus status)> m_reportUnreadable;
  bool m_bLeaveOutUnreadable = false;
};

}  // namespace mirabo
