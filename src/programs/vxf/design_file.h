#pragma once

#include <string>

#include "design/stitch_point.h"
#include "design/vxf_reader.h"

namespace mirabo::vxf {

// Reads a design file into `rawPoints` (kPointCapacity entries). On failure
// prints one line naming the file and the reason to stderr and returns false.
bool ReadDesignFile(const std::string& path, CStitchPoint* rawPoints, VxfReadResult& result);

}  // namespace mirabo::vxf
