#pragma once

#include <string>

#include "design/vxf_reader.h"
#include "platform/device_context.h"
#include "platform/input_file.h"

namespace mirabo {

// Pixels between a thumbnail's edge and its design.
inline constexpr int kThumbnailMargin = 3;

// A design's picture as its thumbnail shows it: the stitch player's picture
// of the whole design (unturned, fitted within the margin and centred, each
// line in its thread's colour) with a 1-pixel pen, on the saver's
// background, into width x height. The reader's status; a design refused is
// not drawn, and one without stitches leaves the background alone.
VxfReadStatus DrawDesignThumbnail(FileOpener& files, const std::string& path, DeviceContext& dc, int width,
                                  int height);

}  // namespace mirabo
