#pragma once

#include <cstdint>

namespace mirabo {

// Layout of a VXF design file. All multi-byte fields are signed 32-bit,
// least significant byte first.
inline constexpr int kVxfHeaderSize = 116;          // 29 fields; the thread list follows
inline constexpr int kVxfStitchDataOffsetField = 0;  // field index of the stream's file position
inline constexpr int kVxfColorCountField = 6;        // byte offset 24
inline constexpr int kVxfStitchCountField = 7;       // byte offset 28

// The largest counts a header may give: the colour list's size, and the point
// buffer's (its end marker included, so the reader stops one stitch short).
inline constexpr int kMaxColors = 72;
inline constexpr int kMaxStitches = 64000;

// Byte pairs of the stitch stream.
inline constexpr uint8_t kVxfEscape = 0x80;
inline constexpr uint8_t kVxfCodeEnd = 0x10;
inline constexpr uint8_t kVxfCodeColorChange = 0x01;
inline constexpr uint8_t kVxfCodeJump = 0x02;

}  // namespace mirabo
