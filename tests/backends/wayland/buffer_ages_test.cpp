#include "backends/wayland/buffer_ages.h"

#include <gtest/gtest.h>

#include <vector>

namespace mirabo {
namespace {

DamageList Damage(std::vector<Rect> rects, int width = 100, int height = 50) {
  DamageList damage(width, height);
  for (const Rect& rect : rects) damage.Add(rect);
  return damage;
}

TEST(DamageListTest, ClipsToTheSurfaceAndDropsWhatAnotherHolds) {
  const DamageList damage = Damage({{-5, -5, 10, 10}, {90, 40, 120, 70}, {2, 2, 4, 4}, {200, 0, 210, 10}, {5, 5, 5, 9}});
  EXPECT_EQ(damage.Rects(), (std::vector<Rect>{{0, 0, 10, 10}, {90, 40, 100, 50}}));
  // A larger one takes the place of those it holds.
  EXPECT_EQ(Damage({{1, 1, 3, 3}, {6, 6, 8, 8}, {0, 0, 10, 10}}).Rects(), (std::vector<Rect>{{0, 0, 10, 10}}));
}

TEST(DamageListTest, PastAFewRectanglesTheyMergeIntoTheirBoundingBox) {
  std::vector<Rect> rects;
  for (int i = 0; i < static_cast<int>(DamageList::kMaxRectangles); ++i) rects.push_back({i * 10, 0, i * 10 + 2, 2});
  EXPECT_EQ(Damage(rects).Rects().size(), DamageList::kMaxRectangles);
  rects.push_back({0, 30, 1, 31});
  EXPECT_EQ(Damage(rects).Rects(), (std::vector<Rect>{{0, 0, 32, 31}}));
}

TEST(BufferAgesTest, ABufferLacksWhatWasDrawnIntoTheOthersSinceItWasShown) {
  BufferAges ages(2, 100, 50);
  EXPECT_EQ(ages.Current(), -1);
  // Both lack everything at first.
  EXPECT_EQ(ages.Stale(1).Rects(), (std::vector<Rect>{{0, 0, 100, 50}}));

  ages.Committed(0, Damage({{0, 0, 100, 50}}));  // the first erase
  EXPECT_EQ(ages.Current(), 0);
  EXPECT_TRUE(ages.Stale(0).Empty());
  EXPECT_EQ(ages.Stale(1).Rects(), (std::vector<Rect>{{0, 0, 100, 50}}));

  ages.Committed(1, Damage({{10, 10, 20, 20}}));  // made whole, then a stitch
  EXPECT_EQ(ages.Stale(0).Rects(), (std::vector<Rect>{{10, 10, 20, 20}}));
  EXPECT_TRUE(ages.Stale(1).Empty());

  // Drawn into the current one again (the compositor let it go): the other
  // lacks both stitches.
  ages.Committed(1, Damage({{30, 30, 40, 40}}));
  EXPECT_EQ(ages.Stale(0).Rects(), (std::vector<Rect>{{10, 10, 20, 20}, {30, 30, 40, 40}}));
  ages.Committed(0, Damage({{50, 0, 60, 5}}));
  EXPECT_TRUE(ages.Stale(0).Empty());
  EXPECT_EQ(ages.Stale(1).Rects(), (std::vector<Rect>{{50, 0, 60, 5}}));
}

}  // namespace
}  // namespace mirabo
