#pragma once

#include "resource_ids.h"

#include "backends/pixels/bmp_image.h"

namespace mirabo {

// The company logo shown in a screen corner.
inline constexpr int kLogoBitmapResource = IDB_LOGO;

// A bitmap of the program's resources, decoded from the bytes built into the
// program on first use; null for an id without a bitmap.
const BmpImage* FindBitmapResource(int resourceId);

}  // namespace mirabo
