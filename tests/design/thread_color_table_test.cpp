#include "design/thread_color_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace mirabo {
namespace {

constexpr COLORREF kPaletteBlack = 0x02000000u;

TEST(ThreadColorTableTest, KnownThreadsGivePaletteRelativeBgr) {
  struct Case {
    int32_t thread;
    COLORREF expected;
  };
  // Red, green and blue differ in most rows, so a swapped byte order shows.
  const Case cases[] = {
      {1, 0x02000000u},   // black, the same as an unknown thread
      {2, 0x02FFFFFFu},   // white
      {4, 0x020066FFu},   // 255, 102, 0
      {7, 0x02C8C265u},   // 101, 194, 200
      {12, 0x02842F0Bu},  // 11, 47, 132
      {46, 0x02143100u},  // 0, 49, 20
      {78, 0x0281ACE3u},  // 227, 172, 129: last before the gap
      {91, 0x023F3F3Fu},  // 63, 63, 63: first after the gap
      {95, 0x02F0F0F0u},  // 240, 240, 240: last of the table
  };
  const CThreadColorTable table;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.thread);
    EXPECT_EQ(table.LookupThreadColor(c.thread), c.expected);
  }
}

TEST(ThreadColorTableTest, EveryTableNumberButOneHasAColour) {
  // Only thread 1 is black, so a number that fell out of the table shows as
  // black here.
  const CThreadColorTable table;
  for (int32_t thread = 2; thread <= 95; ++thread) {
    if (thread >= 79 && thread <= 90) continue;
    SCOPED_TRACE(thread);
    const COLORREF color = table.LookupThreadColor(thread);
    EXPECT_NE(color, kPaletteBlack);
    EXPECT_EQ(color & 0xFF000000u, 0x02000000u);
  }
}

TEST(ThreadColorTableTest, NumbersOutsideTheTableGivePaletteBlack) {
  const int32_t unknown[] = {
      0, -1, 79, 84, 90, 96, 255, 1000, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
  const CThreadColorTable table;
  for (int32_t thread : unknown) {
    SCOPED_TRACE(thread);
    EXPECT_EQ(table.LookupThreadColor(thread), kPaletteBlack);
  }
}

}  // namespace
}  // namespace mirabo
