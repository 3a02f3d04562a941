#pragma once

#include "platform/headless/bmp_image.h"

namespace mirabo {

// The company logo shown in a screen corner.
inline constexpr int kLogoBitmapResource = 131;

// A bitmap of the program's resources, decoded from the bytes built into the
// program on first use; null for an id without a bitmap.
const BmpImage* FindBitmapResource(int resourceId);

}  // namespace mirabo
