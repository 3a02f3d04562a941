/*
 * Sets up the drawing window, loads designs into it and hands out its state. A design passes from
 * ReadDesign, which fills and normalises the raw points, through PrepareShowing, which places them
 * in the display buffer, to DrawStitches, which walks that buffer from m_nNextPoint.
 * ShowPlacedPoints enters this path at the display buffer and leaves the raw points alone. Timers
 * and client drawing go through the native window, so they need Create first.
 */
#include "saver/stitch_wnd.h"

#include <algorithm>

#include "design/thread_color_table.h"
#include "geometry/normalisation.h"
#include "geometry/showing.h"
#include "saver/saver_texts.h"

namespace mirabo {

CStitchWnd::CStitchWnd(bool autoDelete, const PlatformServices& services)
    : CStitchWnd(autoDelete, services, ReadSaverSettings(services.profile, services.defaultDesigns)) {}

// The play position starts on the last entry of the list, where ReplaceDesignList also puts it for
// a new list.
CStitchWnd::CStitchWnd(bool autoDelete, const PlatformServices& services, const SaverSettings& settings)
    : m_nPlayPos(settings.fileCount - 1),
      m_bAutoDelete(autoDelete ? 1 : 0),
      m_nFileCount(settings.fileCount),
      m_strFiles(settings.files),
      m_nDrawStep(settings.drawStep),
      m_nHoldTime(settings.holdTime),
      m_nReduction(settings.reduction),
      m_nTimerPeriod(settings.timerPeriod),
      m_nRotation(settings.rotation),
      m_nPenSize(settings.penSize),
      m_services(services) {
  // CurrentPenColor reads slot 0 even when the colour count is 0, so the slots need a real colour
  // from the start.
  std::fill(std::begin(m_crColors), std::end(m_crColors), CThreadColorTable().LookupThreadColor(0));
  // CopyFileName uses a play list entry as a file index unchecked, so a place must have lost this
  // -1 before it is played.
  std::fill(std::begin(m_nPlayList), std::end(m_nPlayList), -1);
  m_pRawPoints = MakePointBuffer();
  m_pDisplayPoints = MakePointBuffer();
}

CStitchWnd::~CStitchWnd() {
  m_pDisplayPoints.reset();
  m_pRawPoints.reset();
}

bool CStitchWnd::Create(uint32_t style, const Rect& rect, uintptr_t parent) {
  return m_services.windows.CreateNativeWindow(*this, style, rect, parent);
}

int CStitchWnd::OnCreate() {
  // The native window must be attached by now, because StartDrawTimer uses it without a null
  // check.
  TakeMonitorSize();
  StartDrawTimer(m_nTimerPeriod);
  return 0;
}

// The screen of a window is the monitor it lies on, asked anew each time: the
// window may have moved or the monitors changed.
ScreenSize CStitchWnd::MonitorSize() {
  NativeWindow* native = GetNativeWindow();
  // Before the window exists there is no monitor to ask, so the general screen size stands in.
  if (native == nullptr) return m_services.screen.GetScreenSize();
  const Rect monitor = native->GetMonitorRect();
  return {monitor.Width(), monitor.Height()};
}

void CStitchWnd::TakeMonitorSize() {
  const ScreenSize screen = MonitorSize();
  m_nScreenWidth = screen.width;
  m_nScreenHeight = screen.height;
  // A monitor 1920 pixels wide gives 1920 - 300 = 1620.
  m_nCaptionRange = m_nScreenWidth - kCaptionRoom;
}

void CStitchWnd::StartDrawTimer(int periodMs) {
  NativeWindow* native = GetNativeWindow();
  // One timer id serves throughout, so a new period replaces the old one instead of adding a
  // second tick.
  native->KillTimer(kTimerId);
  native->SetTimer(kTimerId, periodMs);
}

void CStitchWnd::OnSize(int clientWidth, int /*clientHeight*/) {
  const int screenWidth = MonitorSize().width;
  m_bPreview = clientWidth != screenWidth ? 1 : 0;
  // Width alone sets the scale for both axes: a client 480 wide on a 1920 monitor gives 0.25, and
  // a display x of 800 is drawn at 200.
  m_dScale = static_cast<double>(clientWidth) / screenWidth;
}

void CStitchWnd::PostNcDestroy() {
  if (m_bAutoDelete) DeleteWhenIdle();
}

void CStitchWnd::CopyFileName(int position) {
  m_szFileName = m_strFiles[m_nPlayList[position]];
}

int CStitchWnd::ReadDesign() {
  // Zeroed before anything can fail, so a refused or absent file leaves a count of 0.
  m_nPointCount = 0;
  const std::unique_ptr<InputFile> file = m_services.files.OpenForReading(m_szFileName);
  if (!file) {
    m_readStatus = VxfReadStatus::kCannotOpen;
    return 0;
  }
  const VxfReadResult read = ReadVxf(*file, m_pRawPoints.get());
  m_readStatus = read.status;
  if (read.status != VxfReadStatus::kOk) return 0;

  // Colours change only for a design that was read whole, so a refused file
  // leaves the previous design's colours in place.
  const CThreadColorTable colorTable;
  for (int32_t i = 0; i < read.header.colorCount; ++i) m_crColors[i] = colorTable.LookupThreadColor(read.threads[i]);
  // A design without colours of its own keeps the previous count along with the previous colours.
  if (read.header.colorCount > 0) m_nColorCount = read.header.colorCount;
  m_nPointCount = read.pointCount;
  // Also sets m_rawBox, which PrepareShowing needs, so it has to run before the points are placed.
  NormaliseDesign(m_pRawPoints.get(), m_nReduction, m_rawBox);
  return 1;
}

void CStitchWnd::PrepareShowing() {
  // The qualified name reaches the free function; unqualified, the member would be found instead.
  mirabo::PrepareShowing(m_pRawPoints.get(), m_rawBox, m_nRotation, MonitorSize(),
                         m_services.random, m_pDisplayPoints.get(), m_displayBox, offsetX, offsetY);
}

VxfReadStatus CStitchWnd::ShowDesign(const std::string& path) {
  m_szFileName = path;
  // On failure the display points and the drawing position stay as they were.
  if (ReadDesign() == 0) return m_readStatus;
  PrepareShowing();
  m_nNextPoint = 0;
  m_nColorIndex = 0;
  return m_readStatus;
}

VxfReadStatus CStitchWnd::DrawWholeDesign(const std::string& path) {
  const VxfReadStatus status = ShowDesign(path);
  if (status != VxfReadStatus::kOk) return status;
  const std::unique_ptr<DeviceContext> dc = GetNativeWindow()->GetClientDC();
  // Each call draws up to m_nDrawStep stitches and returns 1 at the end mark. Ten stitch points at
  // step 5 take two calls, as the tenth already sees the end mark behind it.
  while (DrawStitches(*dc) == 0) {
  }
  return status;
}

void CStitchWnd::ShowPlacedPoints(std::span<const CStitchPoint> points, std::span<const COLORREF> colors) {
  // Points beyond the capacity are dropped. DrawStitches stops for good only at an end mark, so
  // the points copied must include one.
  std::copy_n(points.begin(), std::min<size_t>(points.size(), kPointCapacity), m_pDisplayPoints.get());
  const size_t colorCount = std::min<size_t>(colors.size(), kMaxColors);
  std::copy_n(colors.begin(), colorCount, m_crColors);
  m_nColorCount = static_cast<int32_t>(colorCount);
  m_nNextPoint = 0;
  m_nColorIndex = 0;
}

void CStitchWnd::ReplaceDesignList(const std::vector<std::string>& designs) {
  // Twenty-five designs give a count of 20 and position 19; an empty list gives 0 and -1.
  m_nFileCount = static_cast<int32_t>(std::min<size_t>(designs.size(), kMaxDesignFiles));
  std::fill(m_strFiles.begin(), m_strFiles.end(), std::string());
  std::copy_n(designs.begin(), m_nFileCount, m_strFiles.begin());
  m_nPlayPos = m_nFileCount - 1;
}

// Built from the members, so it reflects a replaced design list, not what the profile holds.
SaverSettings CStitchWnd::Settings() const {
  SaverSettings settings;
  settings.penSize = m_nPenSize;
  settings.rotation = m_nRotation;
  settings.timerPeriod = m_nTimerPeriod;
  settings.reduction = m_nReduction;
  settings.holdTime = m_nHoldTime;
  settings.drawStep = m_nDrawStep;
  settings.fileCount = m_nFileCount;
  settings.files = m_strFiles;
  return settings;
}

CStitchWnd::CycleProgress CStitchWnd::Progress() const {
  return {.playPos = m_nPlayPos,
          .nextPoint = m_nNextPoint,
          .colorIndex = m_nColorIndex,
          .holdCount = m_nHoldCount,
          .pauseLevel = m_nPauseLevel};
}

CStitchWnd::PictureLayout CStitchWnd::Layout() const {
  return {.preview = m_bPreview != 0,
          .scale = m_dScale,
          .screen = {m_nScreenWidth, m_nScreenHeight},
          .captionRange = m_nCaptionRange,
          .logoX = m_nLogoX,
          .logoY = m_nLogoY};
}

// The pointers and the colour span refer to the window's own buffers: they must not outlive it,
// and what they show changes with the next design.
CStitchWnd::DesignView CStitchWnd::Design() const {
  return {.readStatus = m_readStatus,
          .pointCount = m_nPointCount,
          .rawPoints = m_pRawPoints.get(),
          .rawBox = m_rawBox,
          .displayPoints = m_pDisplayPoints.get(),
          .displayBox = m_displayBox,
          .offsetX = offsetX,
          .offsetY = offsetY,
          .colors = std::span<const COLORREF, kMaxColors>(m_crColors),
          .colorCount = m_nColorCount};
}

}  // namespace mirabo
