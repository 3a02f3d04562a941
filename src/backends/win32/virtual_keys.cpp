#include "backends/win32/virtual_keys.h"

#include <iterator>

namespace mirabo {

// VK_PRIOR (0x21) to VK_DOWN (0x28), in the order Windows numbers them.
std::optional<NavigationKey> NavigationKeyOfVirtualKey(uint32_t virtualKey) {
  constexpr uint32_t kFirst = 0x21;
  constexpr NavigationKey kKeys[] = {NavigationKey::kPageUp, NavigationKey::kPageDown, NavigationKey::kEnd,
                                     NavigationKey::kHome,   NavigationKey::kLeft,     NavigationKey::kUp,
                                     NavigationKey::kRight,  NavigationKey::kDown};
  if (virtualKey < kFirst || virtualKey >= kFirst + std::size(kKeys)) return std::nullopt;
  return kKeys[virtualKey - kFirst];
}

}  // namespace mirabo
