#pragma once

#include <cstdint>

#include "platform/colorref.h"

namespace mirabo {

// Maps a design's thread numbers to the screen colours their stitches are drawn in.
class CThreadColorTable {
 public:
  // The thread's colour in palette-relative form; palette-relative black for a
  // number the table does not hold.
  COLORREF LookupThreadColor(int32_t threadNumber) const;
};

}  // namespace mirabo
