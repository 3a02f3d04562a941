/*
 * Checks the reader of VXF embroidery files by building files in memory, reading them and
 * comparing the raw point list, thread list and status with hand-worked values. A file is a
 * 116-byte header, four bytes for each thread, an optional gap and a stream of byte pairs closed
 * by the end code 80 10. Most tests go through the fixture's Read, which refills the shared point
 * buffer before each file, so what RawList and GuardIntact see belongs to the latest read. One
 * test carries the raw list on into normalisation, and the last covers the status descriptions.
 */
#include "design/vxf_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "backends/headless/memory_input_file.h"
#include "design/vxf_writer.h"
#include "geometry/normalisation.h"
#include "point_list_fixture.h"
#include "vxf_fixture.h"

namespace mirabo {
namespace {

using test::Entry;
using test::kFiller;
using test::kRawEndMarker;
using test::VxfFile;

// Byte positions of two little-endian 32-bit header fields, which tests overwrite with
// StoreInt32LE to make headers that disagree with the rest of the file. The stream offset sits at
// byte 0.
constexpr size_t kColorCountOffset = 24;
constexpr size_t kStitchCountOffset = 28;

// Hands out at most three bytes per call, as a file may legitimately do.
class TrickleInputFile : public InputFile {
 public:
  explicit TrickleInputFile(const std::vector<uint8_t>& bytes) : m_inner(bytes.data(), bytes.size()) {}
  // With a limit of three, a four-byte number can never arrive in one call, so the reader has to
  // keep asking until it has all the bytes it needs. A return below the requested size does not
  // mean the end of the file.
  size_t Read(void* buffer, size_t size) override { return m_inner.Read(buffer, std::min<size_t>(size, 3)); }

 private:
  MemoryInputFile m_inner;
};

// A stream of `pairs` one-unit moves and the end code, after `leadingJumps`
// jumps at the start.
std::vector<uint8_t> LongDesign(int pairs, int leadingJumps = 0) {
  // Each jump is an escape pair and a move pair, four bytes in all, which the reader drops at the
  // start of a stream. The raw list therefore holds pairs + 1 entries, the end marker included,
  // whatever the number of jumps.
  VxfFileImage image;
  image.threads = {1};
  for (int i = 0; i < leadingJumps; ++i) image.stream.insert(image.stream.end(), {0x80, 0x02, 0x05, 0x05});
  for (int i = 0; i < pairs; ++i) image.stream.insert(image.stream.end(), {0x01, 0x00});
  image.stream.insert(image.stream.end(), {0x80, 0x10});
  image.stitchCount = pairs;
  return EncodeVxf(image);
}

// The count must not exceed the size of bytes, or the end iterator runs past the vector.
std::vector<uint8_t> FirstBytes(const std::vector<uint8_t>& bytes, size_t count) {
  return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count)};
}

class VxfReaderTest : public ::testing::Test {
 protected:
  // A full point buffer and a guard behind it, all filler, so writes past
  // the buffer or past the end marker show.
  static constexpr int kGuardEntries = 16;

  VxfReaderTest() : m_points(kPointCapacity + kGuardEntries) {}

  // Reads into a buffer refilled with filler, so each read is checked alone.
  VxfReadResult Read(const std::vector<uint8_t>& bytes) {
    // Without the refill, entries left by an earlier and longer design could hide a missing write
    // or look like a write past the end marker.
    for (CStitchPoint& point : m_points) point.SetPoint(kFiller.x, kFiller.y, kFiller.attribute);
    MemoryInputFile file(bytes.data(), bytes.size());
    return ReadVxf(file, m_points.data());
  }

  // The point count includes the end marker, so the marker is the last entry of the list. Call it
  // with the result of the latest Read, as the entries come from the shared buffer.
  std::vector<Entry> RawList(const VxfReadResult& result) const {
    return test::Entries(m_points.data(), static_cast<size_t>(result.pointCount));
  }

  // Looks only at the 16 entries behind the capacity; a stray write further on would not show
  // here.
  bool GuardIntact() const {
    return std::all_of(m_points.begin() + kPointCapacity, m_points.end(),
                       [](const CStitchPoint& point) { return test::EntryOf(point) == kFiller; });
  }

  std::vector<CStitchPoint> m_points;
};

TEST_F(VxfReaderTest, StoresEachPairAsItStandsUpToTheEndCode) {
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    std::vector<Entry> expected;
  };
  // Codes count only on pair boundaries, read from the start of the stream. In "bytes kept
  // unsigned" the bytes split into FF 80, 7F 01, 10 80 and 80 10, so the 80 that closes the third
  // pair starts no escape. In the first case 80 02 and 03 04 vanish, which leaves 01 02 and the
  // end marker.
  const Case cases[] = {
      {"leading jump dropped with its move",
       VxfFile({0x80, 0x02, 0x03, 0x04, 0x01, 0x02, 0x80, 0x10}),
       {{1, 2, 0}, kRawEndMarker}},
      {"two leading jumps both dropped",
       VxfFile({0x80, 0x02, 0x05, 0x05, 0x80, 0x02, 0x06, 0x06, 0x01, 0x02, 0x80, 0x10}),
       {{1, 2, 0}, kRawEndMarker}},
      {"end code as a leading jump's move is thrown away",
       VxfFile({0x80, 0x02, 0x80, 0x10, 0x05, 0x06, 0x80, 0x10}),
       {{5, 6, 0}, kRawEndMarker}},
      {"later jump kept as escape and move",
       VxfFile({0x01, 0x02, 0x80, 0x02, 0x03, 0x04, 0x80, 0x10}),
       {{1, 2, 0}, {128, 2, 0}, {3, 4, 0}, kRawEndMarker}},
      {"leading colour change kept",
       VxfFile({0x80, 0x01, 0x03, 0x04, 0x80, 0x10}),
       {{128, 1, 0}, {3, 4, 0}, kRawEndMarker}},
      {"colour change and other escapes stored like moves",
       VxfFile({0x01, 0x01, 0x80, 0x01, 0x00, 0x00, 0x80, 0x07, 0x02, 0x02, 0x80, 0x10}),
       {{1, 1, 0}, {128, 1, 0}, {0, 0, 0}, {128, 7, 0}, {2, 2, 0}, kRawEndMarker}},
      {"escape right before the end code",
       VxfFile({0x01, 0x01, 0x80, 0x05, 0x80, 0x10}),
       {{1, 1, 0}, {128, 5, 0}, kRawEndMarker}},
      {"bytes kept unsigned",
       VxfFile({0xFF, 0x80, 0x7F, 0x01, 0x10, 0x80, 0x80, 0x10}),
       {{255, 128, 0}, {127, 1, 0}, {16, 128, 0}, kRawEndMarker}},
      {"only the end code", VxfFile({0x80, 0x10}), {kRawEndMarker}},
      {"bytes after the end code ignored",
       VxfFile({0x01, 0x01, 0x80, 0x10, 0x02, 0x02, 0x03}),
       {{1, 1, 0}, kRawEndMarker}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const VxfReadResult result = Read(c.file);
    ASSERT_EQ(result.status, VxfReadStatus::kOk);
    EXPECT_EQ(RawList(result), c.expected);
    // The guard entries keep this index inside the vector even when the point count equals the
    // full capacity.
    EXPECT_EQ(test::EntryOf(m_points[static_cast<size_t>(result.pointCount)]), kFiller)
        << "written past the end marker";
  }
}

TEST_F(VxfReaderTest, ReadsTheThreadListInOrder) {
  // -3 and 300 are no usual thread numbers; the reader is expected to hand them over unchecked and
  // leave their meaning to later code.
  const VxfReadResult result = Read(VxfFile({0x80, 0x10}, {12, 95, -3, 300}));
  ASSERT_EQ(result.status, VxfReadStatus::kOk);
  EXPECT_EQ(result.header.colorCount, 4);
  std::vector<int32_t> expected = {12, 95, -3, 300};
  expected.resize(kMaxColors, 0);  // the rest stays untouched
  EXPECT_EQ(std::vector<int32_t>(result.threads, result.threads + kMaxColors), expected);
}

TEST_F(VxfReaderTest, ColourCountBoundsAreAccepted) {
  {
    SCOPED_TRACE("no colours: the stream follows the header");
    const VxfReadResult result = Read(VxfFile({0x01, 0x02, 0x80, 0x10}, {}));
    ASSERT_EQ(result.status, VxfReadStatus::kOk);
    EXPECT_EQ(result.header.colorCount, 0);
    EXPECT_EQ(RawList(result), (std::vector<Entry>{{1, 2, 0}, kRawEndMarker}));
  }
  {
    SCOPED_TRACE("72 colours, the most the colour list holds");
    std::vector<int32_t> threads(kMaxColors);
    // A different number in every slot makes a swapped, repeated or lost thread show in the
    // comparison.
    for (int i = 0; i < kMaxColors; ++i) threads[static_cast<size_t>(i)] = 1000 + i;
    const VxfReadResult result = Read(VxfFile({0x01, 0x02, 0x80, 0x10}, threads));
    ASSERT_EQ(result.status, VxfReadStatus::kOk);
    EXPECT_EQ(std::vector<int32_t>(result.threads, result.threads + kMaxColors), threads);
    EXPECT_EQ(RawList(result), (std::vector<Entry>{{1, 2, 0}, kRawEndMarker}));
  }
}

TEST_F(VxfReaderTest, StreamStartsAtTheOffsetOrRightBehindTheThreadList) {
  // Two threads, six gap bytes that would end the stream at once if read as
  // pairs; the real stream behind them.
  std::vector<uint8_t> withGap = VxfFile({0x01, 0x02, 0x80, 0x10}, {1, 2}, 6);
  std::fill_n(withGap.begin() + 116 + 8, 6, uint8_t{0x80});
  // Turns the six gap bytes into 80 10 three times. The thread list ends at 116 + 8 = 124 and the
  // stream starts at 130, so a reader that ignored the offset would find an end code at 124 and
  // return the end marker alone.
  for (size_t i = 116 + 8 + 1; i < 116 + 8 + 6; i += 2) withGap[i] = 0x10;
  const VxfReadResult skipped = Read(withGap);
  ASSERT_EQ(skipped.status, VxfReadStatus::kOk);
  EXPECT_EQ(skipped.header.stitchDataOffset, 116 + 8 + 6);
  EXPECT_EQ(RawList(skipped), (std::vector<Entry>{{1, 2, 0}, kRawEndMarker}));

  // Offsets up to the end of the thread list skip nothing.
  const int32_t offsets[] = {0, 116, 116 + 7, 116 + 8, -1, std::numeric_limits<int32_t>::min()};
  // In these files the stream begins at byte 124. An offset of 123 points into the last thread and
  // the negative ones point before the file, yet reading must go on from 124 and never step back.
  for (int32_t offset : offsets) {
    SCOPED_TRACE(offset);
    std::vector<uint8_t> bytes = VxfFile({0x01, 0x02, 0x80, 0x10}, {1, 2});
    StoreInt32LE(bytes, 0, offset);
    const VxfReadResult result = Read(bytes);
    ASSERT_EQ(result.status, VxfReadStatus::kOk);
    EXPECT_EQ(RawList(result), (std::vector<Entry>{{1, 2, 0}, kRawEndMarker}));
  }
}

TEST_F(VxfReaderTest, HeaderStitchCountDoesNotLimitTheStream) {
  // The stream holds three pairs and the end code, hence four points whatever the header declares.
  // 64001 is above the buffer's capacity and must still not cause a refusal, because only the
  // pairs really present count.
  for (int32_t declared : {0, 1, -5, 64001}) {
    SCOPED_TRACE(declared);
    std::vector<uint8_t> bytes = VxfFile({0x01, 0x01, 0x02, 0x02, 0x03, 0x03, 0x80, 0x10});
    StoreInt32LE(bytes, kStitchCountOffset, declared);
    const VxfReadResult result = Read(bytes);
    ASSERT_EQ(result.status, VxfReadStatus::kOk);
    EXPECT_EQ(result.header.stitchCount, declared);
    EXPECT_EQ(result.pointCount, 4);
  }
}

TEST_F(VxfReaderTest, ShortReadsFromTheFileAreNotTheEnd) {
  std::vector<uint8_t> bytes =
      VxfFile({0x80, 0x02, 0x09, 0x09, 0x01, 0x02, 0x80, 0x01, 0x03, 0x04, 0x80, 0x10}, {7, 8, 9}, 5);
  // Calls ReadVxf directly, since the fixture's Read would wrap the bytes in a plain memory file.
  // The sample has a leading jump, three threads and a five-byte gap, so every stage of reading
  // meets short reads.
  TrickleInputFile file(bytes);
  const VxfReadResult result = ReadVxf(file, m_points.data());
  ASSERT_EQ(result.status, VxfReadStatus::kOk);
  EXPECT_EQ(std::vector<int32_t>(result.threads, result.threads + 3), (std::vector<int32_t>{7, 8, 9}));
  EXPECT_EQ(RawList(result), (std::vector<Entry>{{1, 2, 0}, {128, 1, 0}, {3, 4, 0}, kRawEndMarker}));
}

TEST_F(VxfReaderTest, RefusesBrokenFilesAsAWhole) {
  // 116 header bytes, two threads (8 bytes), a 4-byte gap, then the stream
  // 01 02 03 04 80 10 from byte 128 on.
  const std::vector<uint8_t> good = VxfFile({0x01, 0x02, 0x03, 0x04, 0x80, 0x10}, {5, 6}, 4);
  ASSERT_EQ(good.size(), 134u);
  // Both helpers patch a fresh copy, so one case's damage never reaches another.
  auto withColorCount = [&good](int32_t count) {
    std::vector<uint8_t> bytes = good;
    StoreInt32LE(bytes, kColorCountOffset, count);
    return bytes;
  };
  auto withOffset = [&good](int32_t offset) {
    std::vector<uint8_t> bytes = good;
    StoreInt32LE(bytes, 0, offset);
    return bytes;
  };

  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    VxfReadStatus expected;
  };
  // The cuts follow the layout: 123 is one byte short of the thread list's end at 124, 127 lies in
  // the gap, 128 is where the stream begins, 132 falls after its two moves and 133 halfway through
  // the end code. Running out of bytes in the gap is reported as a missing end code, just like
  // running out in the stream.
  const Case cases[] = {
      {"empty file", {}, VxfReadStatus::kTruncatedHeader},
      {"header one byte short", FirstBytes(good, 115), VxfReadStatus::kTruncatedHeader},
      {"colour count -1", withColorCount(-1), VxfReadStatus::kBadColorCount},
      {"colour count 73", withColorCount(73), VxfReadStatus::kBadColorCount},
      {"colour count most negative", withColorCount(std::numeric_limits<int32_t>::min()),
       VxfReadStatus::kBadColorCount},
      {"colour count most positive", withColorCount(std::numeric_limits<int32_t>::max()),
       VxfReadStatus::kBadColorCount},
      {"header only", FirstBytes(good, 116), VxfReadStatus::kTruncatedThreadList},
      {"inside the last thread", FirstBytes(good, 123), VxfReadStatus::kTruncatedThreadList},
      {"right behind the thread list", FirstBytes(good, 124), VxfReadStatus::kMissingEndCode},
      {"inside the skipped stretch", FirstBytes(good, 127), VxfReadStatus::kMissingEndCode},
      {"offset past the end of the file", withOffset(std::numeric_limits<int32_t>::max()),
       VxfReadStatus::kMissingEndCode},
      {"empty stream", FirstBytes(good, 128), VxfReadStatus::kMissingEndCode},
      {"stream without end code", FirstBytes(good, 132), VxfReadStatus::kMissingEndCode},
      {"odd trailing byte", FirstBytes(good, 133), VxfReadStatus::kMissingEndCode},
      {"leading jump alone", VxfFile({0x80, 0x02}), VxfReadStatus::kMissingEndCode},
      {"leading jump and its move only", VxfFile({0x80, 0x02, 0x03, 0x04}), VxfReadStatus::kMissingEndCode},
      {"leading jump, move and half a pair", VxfFile({0x80, 0x02, 0x03, 0x04, 0x80}), VxfReadStatus::kMissingEndCode},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Read(c.file).status, c.expected);
  }
}

TEST_F(VxfReaderTest, FullBufferFitsExactlyAndOneMorePairIsRefused) {
  {
    SCOPED_TRACE("63,999 pairs and the end code");
    // 63,999 pairs fill indexes 0 to 63,998 and the end marker takes 63,999, the last one in front
    // of the guard.
    const VxfReadResult result = Read(LongDesign(kPointCapacity - 1));
    ASSERT_EQ(result.status, VxfReadStatus::kOk);
    EXPECT_EQ(result.pointCount, kPointCapacity);
    EXPECT_EQ(test::EntryOf(m_points[kPointCapacity - 2]), (Entry{1, 0, 0}));
    EXPECT_EQ(test::EntryOf(m_points[kPointCapacity - 1]), kRawEndMarker);
    EXPECT_TRUE(GuardIntact());
  }
  {
    SCOPED_TRACE("leading jumps take no entry");
    // Three jumps add twelve bytes to the file, but the count stays at 64,000. A reader that
    // counted dropped pairs towards the capacity would refuse this design.
    const VxfReadResult result = Read(LongDesign(kPointCapacity - 1, 3));
    ASSERT_EQ(result.status, VxfReadStatus::kOk);
    EXPECT_EQ(result.pointCount, kPointCapacity);
  }
  // 64,000 pairs fill the buffer and leave no room for the end marker. Three times as many show
  // that reading stops at the limit instead of running on over the guard.
  for (int pairs : {kPointCapacity, 3 * kPointCapacity}) {
    SCOPED_TRACE(pairs);
    EXPECT_EQ(Read(LongDesign(pairs)).status, VxfReadStatus::kTooManyPoints);
    EXPECT_TRUE(GuardIntact());
  }
}

TEST_F(VxfReaderTest, ReadDesignNormalisesToScreenPoints) {
  // Leading jump (dropped), stitch, colour change, stitch, stitch, and a jump
  // cut off by the end code.
  const VxfReadResult result =
      Read(VxfFile({0x80, 0x02, 0x0A, 0x0A, 0x05, 0xFB, 0x80, 0x01, 0x02, 0x03, 0x01, 0x01, 0x80, 0x02, 0x80, 0x10}));
  ASSERT_EQ(result.status, VxfReadStatus::kOk);
  // Normalisation works in place on the raw list: the six entries stored here, two of them
  // escapes, shrink to three points and an end entry. That is why four entries are compared rather
  // than the raw point count.
  BoundingBox box;
  NormaliseDesign(m_points.data(), 100, box);
  // Moves are now signed and added up: x runs 5, 5 + 2 = 7, 7 + 1 = 8. The byte FB means -5 and
  // gives the first point y = 5, as the vertical direction is turned over. The colour change
  // becomes attribute 1 on the point after it.
  EXPECT_EQ(test::Entries(m_points.data(), 4), (std::vector<Entry>{{5, 5, 0}, {7, -2, 1}, {8, 1, 0}, test::kEndEntry}));
  // The smallest x is 5, not 0, so the starting origin is not counted into the box.
  EXPECT_EQ(box.minX, 5);
  EXPECT_EQ(box.maxY, 5);
  EXPECT_EQ(box.maxX, 8);
  EXPECT_EQ(box.minY, 1);
}

TEST(VxfReadStatusTest, EveryStatusHasItsOwnDescription) {
  // Kept by hand: a status added to the enum is tested only once it is listed here too.
  const VxfReadStatus statuses[] = {VxfReadStatus::kOk,
                                    VxfReadStatus::kCannotOpen,
                                    VxfReadStatus::kTruncatedHeader,
                                    VxfReadStatus::kBadColorCount,
                                    VxfReadStatus::kTruncatedThreadList,
                                    VxfReadStatus::kMissingEndCode,
                                    VxfReadStatus::kTooManyPoints};
  std::set<std::string> descriptions;
  for (VxfReadStatus status : statuses) descriptions.insert(DescribeVxfReadStatus(status));
  // A set drops duplicates, so two statuses sharing a text would make it smaller than the array.
  EXPECT_EQ(descriptions.size(), std::size(statuses));
  // A value outside the enum must still yield a text, and one that cannot be mistaken for a listed
  // status.
  EXPECT_EQ(descriptions.count(DescribeVxfReadStatus(static_cast<VxfReadStatus>(-1))), 0u);
}

}  // namespace
}  // namespace mirabo
