/*
 * Plays one design at a time in a top-level window, stitch by stitch, steered by keys and a
 * timeline that can be dragged. Ticks, keys and the mouse change `m_position`, and ShowPosition
 * then brings the screen from `m_shown`, the position last drawn, to the new one. A new size or
 * design goes through LayOutAnew instead, which sets `m_shown` to -1 and leaves the drawing to the
 * next erase; that erase fits the design to the window first. LoadDesign drops unreadable files
 * from the list and closes the window when none is left.
 */
#include "player/player_wnd.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "player/needle_marks.h"
#include "player/player_status.h"
#include "player/timeline.h"
#include "player/unreadable_design_text.h"
#include "saver/pen_width.h"
#include "saver/saver_settings.h"
#include "saver/saver_texts.h"
#include "saver/viewer_wnd.h"

namespace mirabo {
namespace {

constexpr uint32_t kCharEscape = 27;
constexpr int kStatusPoints = 9;

// The saver's thickness setting, kept within the range its page offers: a
// wider pen would reach over the margin into the needle's marks.
int PlayerPenWidth(Profile& profile) {
  const SettingRow& row = Setting(kPenSize);
  return PenWidthOf(std::clamp(ReadSaverSettings(profile, {}).penSize, row.lower, row.upper));
}

}  // namespace

// The pen width is read once, here, so a setting changed later does not reach this window. The
// point buffer is likewise made once and used again for each design read.
CPlayerWnd::CPlayerWnd(const PlatformServices& services, std::vector<std::string> paths,
                       std::function<void()> noDesignsLeft)
    : m_services(services),
      m_paths(std::move(paths)),
      m_noDesignsLeft(std::move(noDesignsLeft)),
      m_penWidth(PlayerPenWidth(services.profile)),
      m_rawPoints(MakePointBuffer()) {}

CPlayerWnd::~CPlayerWnd() = default;

bool CPlayerWnd::CreatePlayer(int width, int height) {
  return m_services.windows.CreateNativeWindow(*this, kWindowTopLevel | kWindowVisible, Rect{0, 0, width, height}, 0);
}

// Must be set before CreatePlayer to hear of the first designs: creating the window already runs
// OnCreate, which loads one. Without a receiver a message box is shown.
void CPlayerWnd::ReportUnreadableDesignsTo(std::function<void(const std::string& path, VxfReadStatus status)> report) {
  m_reportUnreadable = std::move(report);
}

int CPlayerWnd::OnCreate() {
  GetNativeWindow()->SetTitle(ViewerTitle(""));
  // With no readable design the creation still succeeds, but no timer is started and the close
  // LoadDesign has posted ends the window.
  if (!LoadDesign(0, 1)) return 0;
  GetNativeWindow()->SetTimer(kTimerId, kPlayerTickMs);
  return 0;
}

bool CPlayerWnd::LoadDesign(int32_t index, int direction) {
  while (!m_paths.empty()) {
    const int32_t count = static_cast<int32_t>(m_paths.size());
    // Wraps both ways: of 5 designs, index 5 becomes 0 and index -1 becomes 4. With a single
    // design, next and previous both load it again from the start.
    index = (index % count + count) % count;
    const std::string& path = m_paths[static_cast<size_t>(index)];
    const VxfReadStatus status = ReadPlayedDesign(m_services.files, path, m_rawPoints.get(), m_design);
    if (status == VxfReadStatus::kOk) {
      m_fileIndex = index;
      m_path = path;
      m_position = 0;
      m_paused = false;
      m_clock.Reset();
      GetNativeWindow()->SetTitle(ViewerTitle(m_path));
      return true;
    }
    // `path` refers into the list, so it has to be reported before its entry is erased.
    ReportUnreadable(path, status);
    m_paths.erase(m_paths.begin() + index);
    // Forward, the next has moved into its place; back, it is the one before.
    if (direction < 0) --index;
  }
  // The empty path keeps OnTimer idle until the posted close is handled.
  m_path.clear();
  m_design.Clear();
  if (m_noDesignsLeft) m_noDesignsLeft();
  GetNativeWindow()->PostClose();
  return false;
}

void CPlayerWnd::ReportUnreadable(const std::string& path, VxfReadStatus status) {
  if (m_reportUnreadable) {
    m_reportUnreadable(path, status);
    return;
  }
  m_services.messages.ShowMessage(UnreadableDesignText(path, status, m_services.language), MessageIcon::kError, {});
}

void CPlayerWnd::OnSize(int /*clientWidth*/, int /*clientHeight*/) { LayOutAnew(); }

void CPlayerWnd::LayOutAnew() {
  // Marks the fit as out of date and the screen as undrawn. Moves made before the erase change
  // only `m_position`, and the erase then draws up to wherever that stands.
  m_layoutStale = true;
  m_shown = -1;
  GetNativeWindow()->InvalidateAndErase();
}

// At the erase, whose context gives the resolution the rows are sized for.
void CPlayerWnd::LayOut(int logPixels) {
  const Rect client = GetNativeWindow()->GetClientRect();
  m_layout = LayOutPlayer(client.Width(), client.Height(), logPixels);
  // The fit holds pixels worked out from `m_design` and a pointer to it, so it must be made again
  // after each load or change of size, before anything is drawn from it.
  m_fitted.Fit(m_design, m_layout.picture, m_penWidth, client.Width(), client.Height());
  m_layoutStale = false;
}

bool CPlayerWnd::OnEraseBkgnd(DeviceContext& dc) {
  // An erase without a new size or design uses the fit it has and only draws again.
  if (m_layoutStale) LayOut(dc.GetLogPixelsY());
  DrawAll(dc);
  return true;
}

void CPlayerWnd::DrawAll(DeviceContext& dc) {
  const Rect client = GetNativeWindow()->GetClientRect();
  dc.FillSolidRect(client.left, client.top, client.Width(), client.Height(), kBackgroundColor);
  // The fill has wiped the marks. Were they kept, DrawNeedleMarks would fill their old rectangles
  // with the background, perhaps across stitches of a new layout.
  m_marksShown.reset();
  m_fitted.Draw(dc, 0, m_position);
  m_shown = m_position;
  DrawNeedleMarks(dc);
  DrawStatusAndTimeline(dc);
}

void CPlayerWnd::ShowPosition() {
  NativeWindow* native = GetNativeWindow();
  // Until the erase that lays the window out anew, nothing is drawn but by it.
  if (native == nullptr || m_shown < 0) return;
  const std::unique_ptr<DeviceContext> dc = native->GetClientDC();
  if (m_position >= m_shown) {
    // From 100 shown to position 103 this draws the lines ending at stitches 100, 101 and 102. At
    // an unchanged position it draws none, and only the marks, status and timeline are refreshed,
    // which is what pausing and changing the speed need.
    m_fitted.Draw(*dc, m_shown, m_position);
  } else {
    // Stitches cannot be taken off: the view is cleared (marks and all) and drawn again.
    const Rect& view = m_layout.view;
    dc->FillSolidRect(view.left, view.top, view.Width(), view.Height(), kBackgroundColor);
    m_marksShown.reset();
    m_fitted.Draw(*dc, 0, m_position);
  }
  m_shown = m_position;
  DrawNeedleMarks(*dc);
  DrawStatusAndTimeline(*dc);
}

// Marked while the needle is in the design: not before its first stitch nor
// after its last.
void CPlayerWnd::DrawNeedleMarks(DeviceContext& dc) {
  if (m_marksShown) FillMarks(dc, *m_marksShown, kBackgroundColor);
  m_marksShown.reset();
  if (m_position <= 0 || m_position >= m_design.StitchCount()) return;
  // Position N has the needle on stitch N - 1. The rectangles are kept so that the next call can
  // erase just these bars.
  m_marksShown = NeedleMarks(m_layout, m_fitted.X(m_position - 1), m_fitted.Y(m_position - 1));
  FillMarks(dc, *m_marksShown, kTimelineMarkColor);
}

void CPlayerWnd::DrawStatusAndTimeline(DeviceContext& dc) {
  const Rect& status = m_layout.status;
  // A shorter text than the last leaves none of it behind.
  dc.FillSolidRect(status.left, status.top, status.Width(), status.Height(), kBackgroundColor);
  FontDescription font;
  // A negative height asks for the height of the characters rather than of the cell, as in Windows
  // fonts. At 96 pixels per inch 9 points give -12, so in a row 20 high the text starts 4 pixels
  // down.
  font.height = -MulDiv(kStatusPoints, dc.GetLogPixelsY(), 72);
  const int textTop = status.top + (status.Height() + font.height) / 2;
  dc.DrawTextCell(m_layout.timeline.left, textTop, StatusText(), font, kBackgroundColor);
  DrawTimeline(dc, m_design.blocks, m_design.StitchCount(), m_position, m_layout.timeline, m_layout.timelineBand,
               kBackgroundColor);
}

void CPlayerWnd::OnTimer(int id) {
  // The clock stands still while paused or dragging, so no stitches pile up to be played in one
  // burst afterwards.
  if (id != kTimerId || m_paused || m_dragging || m_path.empty()) return;
  const int32_t due = m_clock.Advance(kPlayerTickMs, m_speed);
  if (due == 0) return;
  const int32_t count = m_design.StitchCount();
  // Added in 64 bits, then held to the last stitch. Reaching it pauses the player; the timer runs
  // on but does nothing.
  m_position = static_cast<int32_t>(std::min<int64_t>(int64_t{m_position} + due, count));
  if (m_position == count) m_paused = true;
  ShowPosition();
}

void CPlayerWnd::OnChar(uint32_t character) {
  switch (character) {
    case ' ': TogglePause(); break;
    // On common keyboards '=' is the plus key without Shift.
    case '+': case '=': ChangeSpeed(true); break;
    case '-': ChangeSpeed(false); break;
    case 'n': case 'N': ShowNextDesign(); break;
    case 'p': case 'P': ShowPreviousDesign(); break;
    case 'f': case 'F': ToggleFullScreen(); break;
    case 'q': case 'Q': case kCharEscape:
      if (NativeWindow* native = GetNativeWindow()) native->PostClose();
      break;
    default: break;
  }
}

void CPlayerWnd::OnNavigationKey(NavigationKey key) {
  switch (key) {
    case NavigationKey::kRight: Step(1); break;
    case NavigationKey::kLeft: Step(-1); break;
    case NavigationKey::kPageDown: SeekToNextColorChange(); break;
    case NavigationKey::kPageUp: SeekToPreviousColorChange(); break;
    case NavigationKey::kHome: SeekTo(0); break;
    case NavigationKey::kEnd: SeekTo(m_design.StitchCount()); break;
    default: break;
  }
}

bool CPlayerWnd::InTimelineBand(int x, int y) const {
  const Rect& band = m_layout.timelineBand;
  return x >= band.left && x < band.right && y >= band.top && y < band.bottom;
}

void CPlayerWnd::OnLeftButtonDown(int x, int y) {
  if (!InTimelineBand(x, y)) return;
  // A drag begins only in the band but goes on wherever the pointer moves. It leaves `m_paused`
  // alone, so play resumes from the place of release, unless the drag touched the end, where
  // SeekTo pauses.
  m_dragging = true;
  SeekTo(TimelinePosition(x, m_design.StitchCount(), m_layout.timeline));
}

void CPlayerWnd::OnMouseMove(int x, int /*y*/) {
  if (m_dragging) SeekTo(TimelinePosition(x, m_design.StitchCount(), m_layout.timeline));
}

void CPlayerWnd::OnLeftButtonUp(int x, int /*y*/) {
  if (!m_dragging) return;
  SeekTo(TimelinePosition(x, m_design.StitchCount(), m_layout.timeline));
  m_dragging = false;
}

void CPlayerWnd::OnDestroy() {
  // Ends the message loop, and with it the program's run, when the player's window goes.
  if (NativeWindow* native = GetNativeWindow()) native->PostQuit();
}

// The window object deletes itself, so it must have been made with new and nobody else may delete
// it. If a handler is still running, the deletion waits for the outermost one to return.
void CPlayerWnd::PostNcDestroy() { DeleteWhenIdle(); }

// The pointer is the desktop's, as over any other window.
bool CPlayerWnd::OnSetCursor() { return true; }

// Play at the end starts the design again.
void CPlayerWnd::TogglePause() {
  if (m_paused && m_position == m_design.StitchCount()) {
    // Cleared before SeekTo, which draws the status line. A design without stitches is at its end
    // at 0 too, so SeekTo pauses it again.
    m_paused = false;
    m_clock.Reset();
    SeekTo(0);
    return;
  }
  m_paused = !m_paused;
  // Drops the part of a stitch carried over, so play starts with a full interval.
  m_clock.Reset();
  ShowPosition();
}

void CPlayerWnd::Step(int32_t stitches) {
  // Stepping always pauses, even when the position is already at that end and cannot move.
  m_paused = true;
  SeekTo(static_cast<int32_t>(std::clamp<int64_t>(int64_t{m_position} + stitches, 0, m_design.StitchCount())));
}

void CPlayerWnd::SeekTo(int32_t position) {
  // Every seek passes through here, so the position stays within 0 and the stitch count whatever
  // the caller asks for.
  m_position = std::clamp(position, 0, m_design.StitchCount());
  // Nothing is left to play.
  if (m_position == m_design.StitchCount()) m_paused = true;
  ShowPosition();
}

// A colour change is sought as its block's first stitch placed: the needle
// on it, the block before complete.
void CPlayerWnd::SeekToNextColorChange() {
  // Block 0 is left out, as no change leads into it. With blocks starting at 0, 50 and 120 the
  // targets are 51 and 121: from 51 the next is 121, and from there the end.
  for (size_t k = 1; k < m_design.blocks.size(); ++k) {
    const int32_t target = m_design.blocks[k].first + 1;
    if (target > m_position) return SeekTo(target);
  }
  SeekTo(m_design.StitchCount());
}

void CPlayerWnd::SeekToPreviousColorChange() {
  // Runs from the last block down to block 1, and not at all with fewer than two. With the same
  // blocks, 121 goes back to 51, 80 also to 51, and 51 to the start.
  for (size_t k = m_design.blocks.size(); k-- > 1;) {
    const int32_t target = m_design.blocks[k].first + 1;
    if (target < m_position) return SeekTo(target);
  }
  SeekTo(0);
}

void CPlayerWnd::ChangeSpeed(bool faster) {
  // The clock is not reset: what it carries is a part of a stitch, which means the same at any
  // speed.
  m_speed = faster ? FasterPlaySpeed(m_speed) : SlowerPlaySpeed(m_speed);
  ShowPosition();
}

void CPlayerWnd::ShowNextDesign() {
  // The new design needs its own fit, so the whole window is laid out again. OnCreate can do
  // without this because the first OnSize follows it.
  if (LoadDesign(m_fileIndex + 1, 1)) LayOutAnew();
}

void CPlayerWnd::ShowPreviousDesign() {
  if (LoadDesign(m_fileIndex - 1, -1)) LayOutAnew();
}

void CPlayerWnd::ToggleFullScreen() {
  m_fullScreen = !m_fullScreen;
  // The new size arrives as OnSize, which lays the window out.
  GetNativeWindow()->SetFullScreen(m_fullScreen);
}

int32_t CPlayerWnd::ColorBlockOf(int32_t position) const {
  const std::vector<ColorBlock>& blocks = m_design.blocks;
  if (position <= 0 || blocks.empty()) return 0;
  const int32_t stitch = position - 1;
  // Finds the first block starting after the stitch; the one before it holds the stitch. With
  // blocks at 0, 50 and 120, position 51 is stitch 50 and gives block 1, while position 50 is
  // stitch 49 and gives block 0.
  const auto after = std::upper_bound(blocks.begin(), blocks.end(), stitch,
                                      [](int32_t s, const ColorBlock& block) { return s < block.first; });
  return static_cast<int32_t>(after - blocks.begin()) - 1;
}

// Gathered afresh on each call, so the status line shows the members as they stand when it is
// drawn.
PlayerState CPlayerWnd::State() const {
  PlayerState state;
  state.fileIndex = m_fileIndex;
  state.fileCount = static_cast<int32_t>(m_paths.size());
  state.position = m_position;
  state.stitchCount = m_design.StitchCount();
  state.colorBlock = ColorBlockOf(m_position);
  state.colorBlockCount = static_cast<int32_t>(m_design.blocks.size());
  state.speed = m_speed;
  state.paused = m_paused;
  state.fullScreen = m_fullScreen;
  return state;
}

std::string CPlayerWnd::StatusText() const { return PlayerStatusText(State()); }

const std::string& CPlayerWnd::DesignPath() const { return m_path; }

}  // namespace mirabo
