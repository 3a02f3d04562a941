#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mirabo {

// Everything a VXF file holds, for writing one byte for byte.
struct VxfFileImage {
  std::vector<int32_t> threads;  // thread numbers, one per colour block
  std::vector<uint8_t> stream;   // byte pairs, end code included
  int32_t stitchCount = 0;       // header's count of pairs before the end code
  uint32_t gapBytes = 0;         // unused bytes between the thread list and the stream
};

std::vector<uint8_t> EncodeVxf(const VxfFileImage& image);

// Overwrites the little-endian 32-bit value at `offset` (which must fit).
void StoreInt32LE(std::vector<uint8_t>& bytes, size_t offset, int32_t value);

// Builds a design from absolute positions in file units (y grows upward), so
// that design code need not think in byte pairs. Long moves are split into
// steps that fit a pair.
class VxfWriter {
 public:
  // The design starts at (0, 0) with `firstThread`.
  explicit VxfWriter(int32_t firstThread);

  // Stitches from the current position to (x, y), in steps of at most `maxStep`
  // units along either axis (1..127).
  void StitchTo(int32_t x, int32_t y, int maxStep = 127);
  // Moves to (x, y) without stitching.
  void JumpTo(int32_t x, int32_t y);
  // Continues in another thread from the current position.
  void ChangeThread(int32_t thread);

  int32_t X() const { return m_x; }
  int32_t Y() const { return m_y; }

  // The finished file, end code appended.
  std::vector<uint8_t> Finish() const;

 private:
  void AppendPair(uint8_t first, uint8_t second);
  void AppendMove(int32_t dx, int32_t dy);

  VxfFileImage m_image;
  int32_t m_x = 0;
  int32_t m_y = 0;
};

}  // namespace mirabo
