#include "invisible_cursor.h"

#include "icon_file.h"

namespace mirabo::resgen {

std::vector<uint8_t> InvisibleCursorFile() {
  constexpr int kSize = 32;
  IndexedImage image;
  image.width = kSize;
  image.height = kSize;
  image.bitsPerPixel = 1;
  image.palette = {0x000000, 0xFFFFFF};
  // Mask 1 and colour 0 leave the screen as it is.
  image.indexes.assign(kSize * kSize, 0);
  image.transparent.assign(kSize * kSize, 1);
  return EncodeCursorFile(image, 0, 0);
}

}  // namespace mirabo::resgen
