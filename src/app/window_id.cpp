/*
 * Reads a window id that must fill the whole text.
 */
#include "app/window_id.h"

#include <charconv>

namespace mirabo {

std::optional<uint64_t> ParseWindowId(const std::string& text, WindowIdForm form, uint64_t largest) {
  const bool hexadecimal = form == WindowIdForm::kDecimalOrHexadecimal && text.size() > 2 && text[0] == '0' &&
                           (text[1] == 'x' || text[1] == 'X');
  // from_chars takes no "0x" itself, so it is skipped here: "0x1F" gives 31.
  const char* begin = text.data() + (hexadecimal ? 2 : 0);
  const char* end = text.data() + text.size();
  uint64_t id = 0;
  const auto [stop, error] = std::from_chars(begin, end, id, hexadecimal ? 16 : 10);
  // 0 is refused because callers use it for no window.
  if (begin == end || error != std::errc() || stop != end || id == 0 || id > largest) return std::nullopt;
  return id;
}

}  // namespace mirabo
