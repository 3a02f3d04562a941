/*
 * Translates key symbols to navigation keys by scanning a fixed table in which each key appears
 * twice, once for the cursor block and once for the keypad: 0xff50 and 0xff95 both give kHome.
 */
#include "backends/posix/navigation_key_symbols.h"

#include <array>
#include <utility>

namespace mirabo {
namespace {

// The cursor block and the keypad's copy of it.
constexpr std::array<std::pair<uint32_t, NavigationKey>, 16> kSymbols = {{
    {0xff50, NavigationKey::kHome},     {0xff51, NavigationKey::kLeft},   {0xff52, NavigationKey::kUp},
    {0xff53, NavigationKey::kRight},    {0xff54, NavigationKey::kDown},   {0xff55, NavigationKey::kPageUp},
    {0xff56, NavigationKey::kPageDown}, {0xff57, NavigationKey::kEnd},    {0xff95, NavigationKey::kHome},
    {0xff96, NavigationKey::kLeft},     {0xff97, NavigationKey::kUp},     {0xff98, NavigationKey::kRight},
    {0xff99, NavigationKey::kDown},     {0xff9a, NavigationKey::kPageUp}, {0xff9b, NavigationKey::kPageDown},
    {0xff9c, NavigationKey::kEnd},
}};

}  // namespace

std::optional<NavigationKey> NavigationKeyOfSymbol(uint32_t keySymbol) {
  for (const auto& [symbol, key] : kSymbols) {
    if (symbol == keySymbol) return key;
  }
  // A symbol outside the table is an ordinary result, so callers must test the optional before
  // using it.
  return std::nullopt;
}

}  // namespace mirabo
