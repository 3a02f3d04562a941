/*
 * Reads a design file front to back in one pass and refuses it at the first part that does not
 * fit. ByteStream buffers the file; ReadVxf takes the header, the thread list, an optional gap and
 * then the stitch pairs from it, each step relying on the position the one before left. The pairs
 * are stored undecoded, and the end code, not the header's stitch count, ends them.
 */
#include "design/vxf_reader.h"

#include <cstring>

namespace mirabo {
namespace {

// Reads ahead in blocks so that a 64,000-pair stream costs a handful of file
// reads, still strictly in file order.
class ByteStream {
 public:
  explicit ByteStream(InputFile& file) : m_file(file) {}

  // On false, `out` may already hold the bytes that came before the end of the file.
  bool ReadExact(uint8_t* out, size_t size) {
    while (size > 0) {
      if (m_pos == m_len && !Refill()) return false;
      size_t chunk = m_len - m_pos;
      if (chunk > size) chunk = size;
      std::memcpy(out, m_buffer + m_pos, chunk);
      m_pos += chunk;
      out += chunk;
      size -= chunk;
    }
    return true;
  }

  // Reads and discards instead of seeking, so a size that reaches past the end of the file fails
  // here.
  bool Skip(int64_t size) {
    while (size > 0) {
      if (m_pos == m_len && !Refill()) return false;
      const auto chunk = static_cast<size_t>(size < int64_t(m_len - m_pos) ? size : int64_t(m_len - m_pos));
      m_pos += chunk;
      size -= static_cast<int64_t>(chunk);
    }
    return true;
  }

  // A single byte can be left in the buffer, for instance when the pairs start at an odd offset;
  // ReadExact then joins it to the first byte of the next block.
  bool ReadPair(uint8_t& first, uint8_t& second) {
    if (m_len - m_pos >= 2) {  // the common case, without a copy
      first = m_buffer[m_pos];
      second = m_buffer[m_pos + 1];
      m_pos += 2;
      return true;
    }
    uint8_t pair[2];
    if (!ReadExact(pair, 2)) return false;
    first = pair[0];
    second = pair[1];
    return true;
  }

 private:
  // Call only once the buffer is used up, as unread bytes would be overwritten. A short block is
  // fine; zero bytes count as the end.
  bool Refill() {
    m_pos = 0;
    m_len = m_file.Read(m_buffer, sizeof m_buffer);
    return m_len > 0;
  }

  InputFile& m_file;
  uint8_t m_buffer[8192];
  size_t m_pos = 0;
  size_t m_len = 0;
};

// Each byte is widened to unsigned before its shift, so the top one never shifts into an int's
// sign bit; FF FF FF FF gives -1.
int32_t LoadInt32LE(const uint8_t* bytes) {
  return static_cast<int32_t>(uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
                              uint32_t(bytes[3]) << 24);
}

// The fields the system uses from the start of the header.
VxfHeader ParseHeader(const uint8_t* fields) {
  VxfHeader header;
  header.stitchDataOffset = LoadInt32LE(fields + 4 * kVxfStitchDataOffsetField);
  header.colorCount = LoadInt32LE(fields + 4 * kVxfColorCountField);
  header.stitchCount = LoadInt32LE(fields + 4 * kVxfStitchCountField);
  return header;
}

bool IsEscape(uint8_t first, uint8_t second, uint8_t code) { return first == kVxfEscape && second == code; }

VxfReadStatus ReadStream(ByteStream& in, CStitchPoint* rawPoints, int32_t& pointCount) {
  uint8_t first = 0;
  uint8_t second = 0;
  if (!in.ReadPair(first, second)) return VxfReadStatus::kMissingEndCode;
  for (;;) {
    if (IsEscape(first, second, kVxfCodeEnd)) {
      rawPoints[pointCount++].SetPoint(kEndMarkerX, kEndMarkerY, kAttrStitch);
      return VxfReadStatus::kOk;
    }
    // The first read fetches the jump's move, the second overwrites it with the pair behind. The
    // count stays 0, so a run of leading jumps is dropped one by one.
    if (IsEscape(first, second, kVxfCodeJump) && pointCount == 0) {
      // A leading jump only moves the origin: drop it with its move.
      if (!in.ReadPair(first, second) || !in.ReadPair(first, second)) return VxfReadStatus::kMissingEndCode;
      continue;
    }
    // Keeps the last entry for the end marker. The end code is tested first, so exactly 63,999
    // pairs still fit.
    if (pointCount >= kPointCapacity - 1) return VxfReadStatus::kTooManyPoints;
    rawPoints[pointCount++].SetPoint(first, second, kAttrStitch);
    if (!in.ReadPair(first, second)) return VxfReadStatus::kMissingEndCode;
  }
}

}  // namespace

const char* DescribeVxfReadStatus(VxfReadStatus status) {
  switch (status) {
    case VxfReadStatus::kOk: return "no error";
    case VxfReadStatus::kCannotOpen: return "the file cannot be opened";
    case VxfReadStatus::kTruncatedHeader: return "the file ends inside the header";
    case VxfReadStatus::kBadColorCount: return "the colour count is outside 0..72";
    case VxfReadStatus::kTruncatedThreadList: return "the file ends inside the thread list";
    case VxfReadStatus::kMissingEndCode: return "the file ends before the end of the stitch data";
    case VxfReadStatus::kTooManyPoints: return "the stitch data does not fit into 64,000 points";
  }
  return "unknown error";
}

// The stream reads ahead in whole blocks, so the file is not left right behind these fields. On
// false, `header` is unchanged.
bool ReadVxfCounts(InputFile& file, VxfHeader& header) {
  ByteStream in(file);
  uint8_t fields[4 * (kVxfStitchCountField + 1)];
  if (!in.ReadExact(fields, sizeof fields)) return false;
  header = ParseHeader(fields);
  return true;
}

VxfReadResult ReadVxf(InputFile& file, CStitchPoint* rawPoints) {
  VxfReadResult result;
  ByteStream in(file);

  uint8_t header[kVxfHeaderSize];
  if (!in.ReadExact(header, sizeof header)) {
    result.status = VxfReadStatus::kTruncatedHeader;
    return result;
  }
  result.header = ParseHeader(header);

  const int32_t colorCount = result.header.colorCount;
  // Has to come before the loop, which writes to an array of kMaxColors entries.
  if (colorCount < 0 || colorCount > kMaxColors) {
    result.status = VxfReadStatus::kBadColorCount;
    return result;
  }
  for (int32_t i = 0; i < colorCount; ++i) {
    uint8_t field[4];
    if (!in.ReadExact(field, sizeof field)) {
      result.status = VxfReadStatus::kTruncatedThreadList;
      return result;
    }
    result.threads[i] = LoadInt32LE(field);
  }

  // The stream starts at its offset, or right behind the thread list when the
  // offset points before its end.
  const int64_t skip = int64_t{result.header.stitchDataOffset} - 4 * int64_t{colorCount} - kVxfHeaderSize;
  // Computed in 64 bits because a very negative offset would overflow 32. With 2 colours and
  // offset 132, 132 - 8 - 116 = 8 bytes are skipped.
  if (skip > 0 && !in.Skip(skip)) {
    result.status = VxfReadStatus::kMissingEndCode;
    return result;
  }

  result.status = ReadStream(in, rawPoints, result.pointCount);
  return result;
}

}  // namespace mirabo
