/*
 * Reads the design into a point buffer that lives for one call, then paints the background and the
 * fitted stitches over it.
 */
#include "design_thumbnail.h"

#include "design/point_buffer.h"
#include "player/fitted_stitches.h"
#include "player/played_design.h"
#include "saver/saver_texts.h"

namespace mirabo {

// The player's picture of the whole design, as End shows it, in a small room.
VxfReadStatus DrawDesignThumbnail(FileOpener& files, const std::string& path, DeviceContext& dc, int width,
                                  int height) {
  const PointBuffer rawPoints = MakePointBuffer();
  PlayedDesign design;
  const VxfReadStatus status = ReadPlayedDesign(files, path, rawPoints.get(), design);
  // Nothing has been painted yet, so dc still holds whatever it held before the call.
  if (status != VxfReadStatus::kOk) return status;
  dc.FillSolidRect(0, 0, width, height, kBackgroundColor);
  if (design.StitchCount() == 0) return status;
  FittedStitches stitches;
  // In a 96 x 96 picture the room runs from 3 to 93 both ways.
  const Rect room{kThumbnailMargin, kThumbnailMargin, width - kThumbnailMargin, height - kThumbnailMargin};
  stitches.Fit(design, room, 1, width, height);
  stitches.Draw(dc, 0, design.StitchCount());
  return status;
}

}  // namespace mirabo
