#pragma once

#include <cstdint>
#include <optional>

#include "platform/window.h"

namespace mirabo {

// The navigation key a WM_KEYDOWN's virtual key stands for (the keypad's with
// Num Lock off gives the same ones); none for any other key.
std::optional<NavigationKey> NavigationKeyOfVirtualKey(uint32_t virtualKey);

}  // namespace mirabo
