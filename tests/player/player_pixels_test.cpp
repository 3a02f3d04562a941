// The player drawing into a real image: whatever way it came to a position,
// the picture is the one drawn at that position in one go.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backends/cairo/surface_pixels.h"
#include "backends/headless/raster_surface.h"
#include "backends/headless/recording_dc.h"
#include "player/fitted_stitches.h"
#include "player/played_design.h"
#include "player/player_wnd.h"
#include "player_fixture.h"

namespace mirabo {
namespace {

// Divides evenly by 2, 3 and 5, so the colour changes before stitches 300 and 600, the jump before
// 450 and the seeks below fall on exact numbers.
constexpr int kStitches = 900;

// A player at 640 x 480 drawing into an image of its own.
struct RasterPlayer {
  // The player takes its services from platform except for the window system, which is this
  // struct's own so that the drawing ends up in surface.
  explicit RasterPlayer(int width = 640, int height = 480) {
    platform.files.Add("crossing.vxf", test::CrossingDesign(kStitches));
    player = new CPlayerWnd(
        PlatformServices{platform.profile, platform.files, platform.screen, platform.random, platform.messages,
                         windows},
        {"crossing.vxf"});
    EXPECT_TRUE(player->CreatePlayer(width, height));
    windows.PaintIfInvalid();
  }
  // The player deletes itself with its window, so this frees it, and does so while the members it
  // was given still exist.
  ~RasterPlayer() { windows.DestroyAllWindows(); }

  // Everything drawn again at once, as an uncovered window is.
  void EraseWhole() {
    const Rect rect = windows.WindowRect(0);
    // The size is the one the window has already; setting it again is how the test gets a full
    // redraw at the next paint.
    windows.ResizeWindow(0, rect.Width(), rect.Height());
    windows.PaintIfInvalid();
  }

  test::HeadlessPlatform platform;
  RasterSurface surface;
  // Built from surface and platform, so it has to be declared after both: members are constructed
  // in the order of their declaration.
  HeadlessWindowSystem windows{surface, platform.trace, platform.screen};
  CPlayerWnd* player = nullptr;  // deletes itself when destroyed
};

// The pixels that differ between two pictures of the same size.
int DifferingPixels(cairo_surface_t* a, cairo_surface_t* b) {
  SurfacePixels left(a);
  SurfacePixels right(b);
  // Pictures of unequal size give -1, which fails the callers' comparison with 0.
  if (left.Width() != right.Width() || left.Height() != right.Height()) return -1;
  int differing = 0;
  for (int y = 0; y < left.Height(); ++y) {
    // The mask keeps the three colour bytes and ignores the top byte of a pixel.
    for (int x = 0; x < left.Width(); ++x) differing += (left.Row(y)[x] & 0xFFFFFF) != (right.Row(y)[x] & 0xFFFFFF);
  }
  return differing;
}

// A fresh player of the same size brought to the same state, then drawn whole.
void ExpectTheOneGoPicture(RasterPlayer& played) {
  const PlayerState state = played.player->State();
  const Rect rect = played.windows.WindowRect(0);
  RasterPlayer fresh(rect.Width(), rect.Height());
  CPlayerWnd& player = *fresh.player;
  while (player.State().speed < state.speed) player.ChangeSpeed(true);
  while (player.State().speed > state.speed) player.ChangeSpeed(false);
  player.SeekTo(state.position);
  // Compared after the seek, since seeking to the end pauses by itself. The speed and the pause
  // have to match because the status line, which is part of the picture, shows them.
  if (player.State().paused != state.paused) player.TogglePause();
  fresh.EraseWhole();
  const PlayerState freshState = player.State();
  // Had the fresh player ended up elsewhere, differing pixels would say nothing about the drawing,
  // so the comparison is not reached.
  ASSERT_EQ(freshState.position, state.position);
  ASSERT_EQ(freshState.paused, state.paused);
  EXPECT_EQ(DifferingPixels(played.surface.surface(), fresh.surface.surface()), 0);
}

struct PictureCase {
  const char* name;
  std::function<void(RasterPlayer&)> act;
  // Stitches placed after act; a negative number leaves the position unchecked and compares the
  // pictures alone.
  int32_t position;
};

void Ticks(RasterPlayer& p, int ticks) { p.windows.RunTicks(ticks); }
void Key(RasterPlayer& p, NavigationKey key) { p.windows.PressNavigationKey(0, key); }

TEST(PlayerPixelsTest, AnyWayToAPositionGivesItsPicture) {
  const std::vector<PictureCase> cases = {
      {"played over ticks", [](RasterPlayer& p) { Ticks(p, 40); }, 40 * kDefaultPlaySpeed * kPlayerTickMs / 1000},
      {"played faster",
       [](RasterPlayer& p) {
         p.windows.TypeCharacter(0, '+');
         p.windows.TypeCharacter(0, '+');
         Ticks(p, 25);
       },
       25 * 4 * kDefaultPlaySpeed * kPlayerTickMs / 1000},
      {"end after playing",
       [](RasterPlayer& p) {
         Ticks(p, 20);
         Key(p, NavigationKey::kEnd);
       },
       kStitches},
      {"back after the end",
       [](RasterPlayer& p) {
         Key(p, NavigationKey::kEnd);
         // From the end back to 180, before both colour changes and the jump: the lines of later
         // stitches have to go, and those they crossed have to show again.
         p.player->SeekTo(kStitches / 5);
       },
       kStitches / 5},
      {"a step back",
       [](RasterPlayer& p) {
         // Places stitches 0 to 456. The step back then has to take off the single line to stitch
         // 456 without harming the ones it crosses.
         p.player->SeekTo(kStitches / 2 + 7);
         Key(p, NavigationKey::kLeft);
       },
       kStitches / 2 + 6},
      {"colour changes forward and back",
       [](RasterPlayer& p) {
         // Page down lands on 301 and then 601, one past the change, so that the first stitch of
         // the new colour is in place; page up returns to 301.
         for (int i = 0; i < 2; ++i) Key(p, NavigationKey::kPageDown);
         Key(p, NavigationKey::kPageUp);
       },
       kStitches / 3 + 1},
      {"dragged along the timeline",
       [](RasterPlayer& p) {
         p.windows.PressLeftButton(0, 600, 460);
         for (int x = 600; x > 100; x -= 50) p.windows.MovePointer(0, x, 460);
         p.windows.ReleaseLeftButton(0, 320, 460);
         Ticks(p, 3);
       },
       -1},
      {"played on after a seek back",
       [](RasterPlayer& p) {
         Ticks(p, 30);
         p.player->SeekTo(50);
         Ticks(p, 10);
       },
       50 + 10 * kDefaultPlaySpeed * kPlayerTickMs / 1000},
      {"a resize",
       [](RasterPlayer& p) {
         Ticks(p, 30);
         p.windows.ResizeWindow(0, 500, 420);
         p.windows.PaintIfInvalid();
         Ticks(p, 5);
       },
       35 * kDefaultPlaySpeed * kPlayerTickMs / 1000},
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.name);
    RasterPlayer played;
    c.act(played);
    if (c.position >= 0) {
      EXPECT_EQ(played.player->State().position, c.position);
    }
    ExpectTheOneGoPicture(played);
  }
}

// A zigzag there and back, drifting a little, in two colours.
std::vector<uint8_t> ZigzagDesign(int stitches) {
  VxfFileImage image;
  image.threads = {5, 22};
  for (int i = 0; i < stitches; ++i) {
    if (i == stitches / 2) image.stream.insert(image.stream.end(), {0x80, 0x01, 0, 0});
    // Two stitches move 40 - 38 = 2 along x, so 3000 stitches drift across about 3000 units. In a
    // picture 32 pixels wide a pixel stands for more than 90 units, and a line of 40 is shorter
    // than one pixel.
    image.stream.push_back(static_cast<uint8_t>(static_cast<int8_t>(i % 2 == 0 ? 40 : -38)));
    image.stream.push_back(static_cast<uint8_t>(i % 7 == 0 ? 1 : 0));
  }
  image.stream.insert(image.stream.end(), {0x80, 0x10});
  image.stitchCount = static_cast<int32_t>(image.stream.size() / 2);
  return EncodeVxf(image);
}

// Designs where many lines go over the pixels of the line before or the one
// before that, also across a colour change and a jump: leaving the repeats
// out gives the picture of every line.
TEST(PlayerPixelsTest, LeavingOutRepeatedLinesChangesNoPixel) {
  const struct {
    const char* name;
    // 0x9C is -100 as a signed byte, so the second design runs between x 0 and 100. Its first line
    // after the colour change covers the same pixels as the lines before, but in another colour,
    // and so cannot be left out.
    std::vector<uint8_t> bytes;
  } designs[] = {
      {"a zigzag fitted small", ZigzagDesign(3000)},
      {"there and back, a colour change, there and back",
       test::VxfFile({0, 0, 100, 0, 0x9C, 0, 100, 0, 0x80, 0x01, 0, 0, 0x9C, 0, 100, 0, 0x9C, 0, 100, 0, 0x80, 0x02,
                      0, 0, 0x9C, 0, 100, 0, 0x80, 0x10},
                     {5, 22})},
  };
  for (const auto& d : designs) {
    MemoryFileOpener files;
    files.Add("d.vxf", d.bytes);
    std::vector<CStitchPoint> raw(kPointCapacity);
    PlayedDesign design;
    ASSERT_EQ(ReadPlayedDesign(files, "d.vxf", raw.data(), design), VxfReadStatus::kOk);
    const int32_t count = design.StitchCount();
    for (int penWidth : {1, 2, 3}) {
      SCOPED_TRACE(testing::Message() << d.name << ", pen " << penWidth);
      FittedStitches fitted;
      fitted.Fit(design, Rect{4, 4, 36, 28}, penWidth, 40, 32);
      RasterSurface played, everyLine;
      for (RasterSurface* surface : {&played, &everyLine}) {
        surface->Resize(40, 32);
        surface->OpenDC()->FillSolidRect(0, 0, 40, 32, 0x00FFFFFF);
      }
      fitted.Draw(*played.OpenDC(), 0, count);
      test::TraceRecorder drawn;
      RecordingDeviceContext recording(drawn);
      fitted.Draw(recording, 0, count);
      const auto dc = everyLine.OpenDC();
      size_t lines = 0;
      for (int32_t i = 1; i < count; ++i) {
        const auto at = static_cast<size_t>(i);
        if (!design.joined[at]) continue;
        dc->DrawLine(fitted.X(i - 1), fitted.Y(i - 1), fitted.X(i), fitted.Y(i), penWidth, design.color[at]);
        ++lines;
      }
      // Fewer calls than joined stitches shows that repeats were left out; without this check,
      // drawing the full set of lines would pass too.
      EXPECT_LT(drawn.events.size(), lines);
      EXPECT_EQ(DifferingPixels(played.surface(), everyLine.surface()), 0);
    }
  }
}

}  // namespace
}  // namespace mirabo
