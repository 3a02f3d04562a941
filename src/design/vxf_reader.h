#pragma once

#include <cstdint>

#include "design/stitch_point.h"
#include "design/vxf_format.h"
#include "platform/input_file.h"

namespace mirabo {

// Why a file was refused. Broken files are refused as a whole rather than
// drawn in part, so the user hears about them instead of seeing half a design.
enum class VxfReadStatus {
  kOk,
  kCannotOpen,           // missing, unreadable or held open by another program
  kTruncatedHeader,      // shorter than the 116-byte header
  kBadColorCount,        // colour count below 0 or above 72
  kTruncatedThreadList,  // ends inside the thread list
  kMissingEndCode,       // ends before the stream's end code
  kTooManyPoints,        // more pairs than the point buffer holds with its end marker
};

// A human-readable reason, e.g. "the file ends inside the header".
const char* DescribeVxfReadStatus(VxfReadStatus status);

struct VxfHeader {
  int32_t stitchDataOffset = 0;
  int32_t colorCount = 0;
  int32_t stitchCount = 0;
};

struct VxfReadResult {
  VxfReadStatus status = VxfReadStatus::kOk;
  VxfHeader header;
  int32_t threads[kMaxColors] = {};  // thread numbers 0 .. colorCount - 1
  int32_t pointCount = 0;           // raw entries written, end marker included
};

// Reads the first eight header fields, enough for the colour and stitch
// counts; false when the file is shorter than that.
bool ReadVxfCounts(InputFile& file, VxfHeader& header);

// Reads a design file strictly in order: the header, the thread list, and the
// stitch stream as raw byte pairs into `rawPoints` (kPointCapacity entries),
// ending with the end marker. A jump at the very start of the stream is dropped
// together with its move. On a refusal `rawPoints` may be partly overwritten.
VxfReadResult ReadVxf(InputFile& file, CStitchPoint* rawPoints);

}  // namespace mirabo
