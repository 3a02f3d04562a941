#include "backends/posix/navigation_key_symbols.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <cstdint>
#include <optional>

namespace mirabo {
namespace {

struct SymbolCase {
  uint32_t x;    // X's number
  uint32_t xkb;  // xkbcommon's
  std::optional<NavigationKey> key;
};

// Each navigation key from the cursor block and from the keypad with Num Lock
// off; keys that type something or that the keypad types with Num Lock on are
// none.
TEST(NavigationKeySymbols, CursorBlockAndKeypadAsXAndXkbcommonNumberThem) {
  const SymbolCase cases[] = {
      {XK_Left, XKB_KEY_Left, NavigationKey::kLeft},
      {XK_Right, XKB_KEY_Right, NavigationKey::kRight},
      {XK_Up, XKB_KEY_Up, NavigationKey::kUp},
      {XK_Down, XKB_KEY_Down, NavigationKey::kDown},
      {XK_Prior, XKB_KEY_Prior, NavigationKey::kPageUp},
      {XK_Next, XKB_KEY_Next, NavigationKey::kPageDown},
      {XK_Home, XKB_KEY_Home, NavigationKey::kHome},
      {XK_End, XKB_KEY_End, NavigationKey::kEnd},
      {XK_KP_Left, XKB_KEY_KP_Left, NavigationKey::kLeft},
      {XK_KP_Right, XKB_KEY_KP_Right, NavigationKey::kRight},
      {XK_KP_Up, XKB_KEY_KP_Up, NavigationKey::kUp},
      {XK_KP_Down, XKB_KEY_KP_Down, NavigationKey::kDown},
      {XK_KP_Prior, XKB_KEY_KP_Prior, NavigationKey::kPageUp},
      {XK_KP_Next, XKB_KEY_KP_Next, NavigationKey::kPageDown},
      {XK_KP_Home, XKB_KEY_KP_Home, NavigationKey::kHome},
      {XK_KP_End, XKB_KEY_KP_End, NavigationKey::kEnd},
      {XK_KP_4, XKB_KEY_KP_4, std::nullopt},
      {XK_KP_Begin, XKB_KEY_KP_Begin, std::nullopt},
      {XK_space, XKB_KEY_space, std::nullopt},
      {XK_n, XKB_KEY_n, std::nullopt},
      {XK_Escape, XKB_KEY_Escape, std::nullopt},
      {XK_Select, XKB_KEY_Select, std::nullopt},
      {0, XKB_KEY_NoSymbol, std::nullopt},
  };
  for (const SymbolCase& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(c.x, c.xkb);
    EXPECT_EQ(NavigationKeyOfSymbol(c.x), c.key);
  }
}

}  // namespace
}  // namespace mirabo
