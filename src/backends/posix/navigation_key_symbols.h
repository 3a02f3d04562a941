#pragma once

#include <cstdint>
#include <optional>

#include "platform/window.h"

namespace mirabo {

// The navigation key a key symbol stands for, the keypad's as well (Num
// Lock off); none for any other key. Symbols are numbered as both X and
// xkbcommon number them, so the X11 and Wayland backends share this table.
std::optional<NavigationKey> NavigationKeyOfSymbol(uint32_t keySymbol);

}  // namespace mirabo
