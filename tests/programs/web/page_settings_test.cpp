/*
 * Checks how the page's options are read from text: a valid value is stored as the setting's
 * number, and an invalid one returns false with a line that names the option, what it takes and
 * the value used instead.
 */
#include "page_settings.h"

#include <gtest/gtest.h>

namespace mirabo {
namespace {

TEST(PageSettingsTest, AnOptionsWordOrNumberGivesItsStoredValue) {
  const std::tuple<SettingId, const char*, int> cases[] = {
      {kPenSize, "1", 0}, {kRotation, "small", 1}, {kRotation, "FULL", 3}, {kDrawStep, "5", 3},
      {kDrawSpeed, "1", 1}, {kReduction, "100", 100}, {kHoldTime, "500", 500},
  };
  // The stored number may differ from the text: thickness 1 is stored as 0, while a hold of 500
  // stays 500.
  for (const auto& [id, text, stored] : cases) {
    int value = -1;
    std::string refusal;
    EXPECT_TRUE(ReadPageSetting(Setting(id), text, value, refusal)) << text << ": " << refusal;
    EXPECT_EQ(value, stored) << text;
    // Turning the value back gives the option's own spelling, so FULL, accepted in capitals,
    // returns as full.
    EXPECT_EQ(SettingValueText(Setting(id), stored), id == kRotation ? (stored == 1 ? "small" : "full") : text);
  }
}

TEST(PageSettingsTest, AnInvalidValueIsRefusedWithWhatTheOptionTakesAndTheDefault) {
  const std::tuple<SettingId, const char*, const char*> cases[] = {
      {kPenSize, "0", "thickness=0 is refused: thickness takes 1|2|3; the default, 2, is used"},
      {kRotation, "quarter", "rotation=quarter is refused: rotation takes none|small|half|full; the default, small, is used"},
      {kHoldTime, "49", "hold=49 is refused: hold takes 50..500; the default, 100, is used"},
      {kReduction, "", "size= is refused: size takes 30..100; the default, 60, is used"},
      {kDrawSpeed, "3x", "tick=3x is refused: tick takes 1..10; the default, 3, is used"},
  };
  for (const auto& [id, text, line] : cases) {
    int value = -1;
    std::string refusal;
    EXPECT_FALSE(ReadPageSetting(Setting(id), text, value, refusal)) << text;
    // The line uses the page's option names, such as size for kReduction.
    EXPECT_EQ(refusal, line);
  }
}

TEST(PageSettingsTest, TheSeedIsAnUnsignedThirtyTwoBitNumber) {
  uint32_t seed = 0;
  std::string refusal;
  EXPECT_TRUE(ReadPageSeed("4294967295", seed, refusal));
  EXPECT_EQ(seed, 4294967295u);
  EXPECT_TRUE(ReadPageSeed("0", seed, refusal));
  EXPECT_EQ(seed, 0u);
  // Nothing is trimmed, wrapped or cut short: 4294967296 is one past the largest seed, and a
  // leading space or trailing letter refuses the whole text.
  for (const char* bad : {"", "-1", "4294967296", "5a", " 5"}) {
    EXPECT_FALSE(ReadPageSeed(bad, seed, refusal)) << bad;
    EXPECT_EQ(refusal, std::string("seed=") + bad + " is refused: seed takes 0..4294967295; a seed of the time is used");
  }
}

}  // namespace
}  // namespace mirabo
