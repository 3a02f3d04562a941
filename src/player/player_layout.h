#pragma once

#include <cstdint>

#include "geometry/bounding_box.h"
#include "platform/rect.h"

namespace mirabo {

// Where the player draws in its client area: the picture's view at the top,
// then the status line, then the timeline along the bottom.
struct PlayerLayout {
  Rect view;      // the picture and the margin round it
  Rect picture;   // the view less its margin: the design is fitted into it
  Rect status;    // the row of the status line
  Rect timeline;  // the bar of colour blocks
  Rect timelineBand;  // the bar with room for the position marker above and below it
};

// The margin between the view's edge and the fitted design; the needle's
// marks sit in it, clear of any stitch a pen of the player's widths can draw.
inline constexpr int kPictureMargin = 12;

// The layout of a client area of that size at `logPixels` pixels per inch
// (the rows grow with the resolution, as their text does). Rectangles too
// small to hold anything come out empty, never inverted.
PlayerLayout LayOutPlayer(int clientWidth, int clientHeight, int logPixels);

// How a design's box is fitted and centred in a rectangle: as large as it
// fits, the same scale both ways.
struct PictureFit {
  double scale = 0.0;
  double offsetX = 0.0;  // where the box's left edge lands, within the rectangle
  double offsetY = 0.0;
  int32_t minX = 0;
  int32_t minY = 0;
  int left = 0;
  int top = 0;

  int X(int32_t x) const;
  int Y(int32_t y) const;
};
PictureFit FitBox(const BoundingBox& box, const Rect& into);

}  // namespace mirabo
