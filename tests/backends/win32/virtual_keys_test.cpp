#include "backends/win32/virtual_keys.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace mirabo {
namespace {

// Windows' numbers, spelled out: this test runs where windows.h is not.
TEST(VirtualKeysTest, TheCursorBlockAndNothingAroundIt) {
  const std::pair<uint32_t, std::optional<NavigationKey>> cases[] = {
      {0x20, std::nullopt},  // VK_SPACE
      {0x21, NavigationKey::kPageUp},   {0x22, NavigationKey::kPageDown}, {0x23, NavigationKey::kEnd},
      {0x24, NavigationKey::kHome},     {0x25, NavigationKey::kLeft},     {0x26, NavigationKey::kUp},
      {0x27, NavigationKey::kRight},    {0x28, NavigationKey::kDown},
      {0x29, std::nullopt},  // VK_SELECT
      {0x64, std::nullopt},  // VK_NUMPAD4: the keypad with Num Lock on types
      {0x4e, std::nullopt},  // N
  };
  for (const auto& [virtualKey, key] : cases) EXPECT_EQ(NavigationKeyOfVirtualKey(virtualKey), key) << virtualKey;
}

}  // namespace
}  // namespace mirabo
