/*
 * Divides the client area into the player's rows and works out how a design's box maps into the
 * picture. LayOutPlayer stacks the rows from the bottom up, so the view takes the height that is
 * left. FitBox works out the scale and offsets once, and PictureFit then applies them point by
 * point.
 */
#include "player/player_layout.h"

#include <algorithm>

#include "geometry/round_to_int.h"
#include "platform/device_context.h"

namespace mirabo {
namespace {

constexpr int kStatusRowHeight = 20;
constexpr int kTimelineHeight = 12;
constexpr int kMarkerOverhang = 3;  // the position marker's reach above and below the bar
constexpr int kBottomPadding = 6;

// A rectangle from edges that may have crossed: empty at the first edges.
Rect Ordered(int left, int top, int right, int bottom) {
  return Rect{left, top, std::max(left, right), std::max(top, bottom)};
}

}  // namespace

PlayerLayout LayOutPlayer(int clientWidth, int clientHeight, int logPixels) {
  const int row = MulDiv(kStatusRowHeight, logPixels, kStandardLogPixels);
  const int bar = MulDiv(kTimelineHeight, logPixels, kStandardLogPixels);
  const int overhang = MulDiv(kMarkerOverhang, logPixels, kStandardLogPixels);
  const int padding = MulDiv(kBottomPadding, logPixels, kStandardLogPixels);

  PlayerLayout layout;
  const int bandBottom = std::max(0, clientHeight - padding);
  // At the standard resolution a client area 500 high gives a band from 476 to 494, a bar from 479
  // to 491, a status row from 456 and a picture from 12 to 444.
  const int bandTop = std::max(0, bandBottom - bar - 2 * overhang);
  layout.timelineBand = Ordered(kPictureMargin, bandTop, clientWidth - kPictureMargin, bandBottom);
  layout.timeline = Ordered(layout.timelineBand.left, bandTop + overhang, layout.timelineBand.right,
                            bandBottom - overhang);
  const int statusTop = std::max(0, bandTop - row);
  layout.status = Ordered(0, statusTop, clientWidth, bandTop);
  layout.view = Ordered(0, 0, clientWidth, statusTop);
  layout.picture = Ordered(kPictureMargin, kPictureMargin, clientWidth - kPictureMargin, statusTop - kPictureMargin);
  return layout;
}

// Subtracted as doubles, since two int32_t values can lie further apart than an int32_t holds.
int PictureFit::X(int32_t x) const { return left + RoundToInt(offsetX + (static_cast<double>(x) - minX) * scale); }
int PictureFit::Y(int32_t y) const { return top + RoundToInt(offsetY + (static_cast<double>(y) - minY) * scale); }

PictureFit FitBox(const BoundingBox& box, const Rect& into) {
  PictureFit fit;
  fit.left = into.left;
  fit.top = into.top;
  // The scale stays 0 here, so X and Y answer the rectangle's top left corner for any point.
  if (box.IsEmpty()) return fit;
  fit.minX = box.minX;
  fit.minY = box.minY;
  const double width = static_cast<double>(box.maxX) - box.minX;
  const double height = static_cast<double>(box.maxY) - box.minY;
  // A design of one point (or a line) is as large as the other way allows.
  const double scaleX = width > 0 ? into.Width() / width : 0.0;
  const double scaleY = height > 0 ? into.Height() / height : 0.0;
  // A box of 200 x 100 in 400 x 300 could grow 2 or 3 times; the smaller, 2, fits both ways and
  // leaves 50 pixels above and below.
  fit.scale = width > 0 && height > 0 ? std::min(scaleX, scaleY) : std::max(scaleX, scaleY);
  const double fittedWidth = width * fit.scale;
  const double fittedHeight = height * fit.scale;
  fit.offsetX = (into.Width() - fittedWidth) * 0.5;
  fit.offsetY = (into.Height() - fittedHeight) * 0.5;
  return fit;
}

}  // namespace mirabo
