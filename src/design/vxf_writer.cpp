/*
 * Turns absolute positions into the byte pairs of a design file. VxfWriter collects threads and
 * pairs in an image while m_x and m_y follow the sum of the moves written, and Finish closes a
 * copy of it for EncodeVxf to lay out.
 */
#include "design/vxf_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "design/vxf_format.h"

namespace mirabo {

void StoreInt32LE(std::vector<uint8_t>& bytes, size_t offset, int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(bits >> (8 * i));
}

std::vector<uint8_t> EncodeVxf(const VxfFileImage& image) {
  const size_t threadBytes = 4 * image.threads.size();
  // The gap stays zero. One thread and no gap put the stream at 116 + 4 = 120.
  std::vector<uint8_t> bytes(kVxfHeaderSize + threadBytes + image.gapBytes, 0);
  const auto streamOffset = static_cast<int32_t>(bytes.size());
  StoreInt32LE(bytes, 4 * kVxfStitchDataOffsetField, streamOffset);
  StoreInt32LE(bytes, 4 * kVxfColorCountField, static_cast<int32_t>(image.threads.size()));
  StoreInt32LE(bytes, 4 * kVxfStitchCountField, image.stitchCount);
  for (size_t i = 0; i < image.threads.size(); ++i) StoreInt32LE(bytes, kVxfHeaderSize + 4 * i, image.threads[i]);
  bytes.insert(bytes.end(), image.stream.begin(), image.stream.end());
  return bytes;
}

VxfWriter::VxfWriter(int32_t firstThread) { m_image.threads.push_back(firstThread); }

void VxfWriter::AppendPair(uint8_t first, uint8_t second) {
  m_image.stream.push_back(first);
  m_image.stream.push_back(second);
  // Escapes count as well as moves, so one jump adds two.
  ++m_image.stitchCount;
}

void VxfWriter::AppendMove(int32_t dx, int32_t dy) {
  // Moves are signed bytes; +-127 keeps the first byte clear of the escape 0x80.
  AppendPair(static_cast<uint8_t>(static_cast<int8_t>(dx)), static_cast<uint8_t>(static_cast<int8_t>(dy)));
  m_x += dx;
  m_y += dy;
}

void VxfWriter::StitchTo(int32_t x, int32_t y, int maxStep) {
  maxStep = std::clamp(maxStep, 1, 127);
  const int32_t startX = m_x;
  const int32_t startY = m_y;
  const int32_t spanX = x - startX;
  const int32_t spanY = y - startY;
  const int32_t longest = std::max(std::abs(spanX), std::abs(spanY));
  // Rounds up: a span of 300 at 127 gives 426 / 127 = 3 steps of 100. A zero span still writes one
  // pair.
  const int32_t steps = std::max(1, (longest + maxStep - 1) / maxStep);
  for (int32_t i = 1; i <= steps; ++i) {
    // Each target is measured from the start, so rounding errors do not add up.
    const auto targetX = startX + static_cast<int32_t>(std::lround(double(spanX) * i / steps));
    const auto targetY = startY + static_cast<int32_t>(std::lround(double(spanY) * i / steps));
    AppendMove(targetX - m_x, targetY - m_y);
  }
}

void VxfWriter::JumpTo(int32_t x, int32_t y) {
  // Every part needs its own escape: 300 units go out as 127, 127 and 46.
  while (m_x != x || m_y != y) {
    AppendPair(kVxfEscape, kVxfCodeJump);
    AppendMove(std::clamp(x - m_x, -127, 127), std::clamp(y - m_y, -127, 127));
  }
}

void VxfWriter::ChangeThread(int32_t thread) {
  m_image.threads.push_back(thread);
  AppendPair(kVxfEscape, kVxfCodeColorChange);
  // The code applies to the pair behind it, hence a move of zero.
  AppendMove(0, 0);
}

std::vector<uint8_t> VxfWriter::Finish() const {
  VxfFileImage image = m_image;
  // Pushed directly, which leaves the end code out of stitchCount.
  image.stream.push_back(kVxfEscape);
  image.stream.push_back(kVxfCodeEnd);
  return EncodeVxf(image);
}

}  // namespace mirabo
