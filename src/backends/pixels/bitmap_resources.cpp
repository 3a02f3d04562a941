/*
 * Decodes the embedded logo once and hands every caller the same static image, which they must not
 * free.
 */
#include "backends/pixels/bitmap_resources.h"

#include <optional>

#include "backends/pixels/embedded_resources.h"

namespace mirabo {

const BmpImage* FindBitmapResource(int resourceId) {
  if (resourceId != kLogoBitmapResource) return nullptr;
  // A failed decode is kept too, so later calls return null without another try.
  static const std::optional<BmpImage> logo = DecodeBmp(embedded::kLogoBmp, embedded::kLogoBmpSize);
  return logo ? &*logo : nullptr;
}

}  // namespace mirabo
