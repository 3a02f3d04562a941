#include "backends/posix/printable_name.h"

namespace mirabo {
namespace {

unsigned ByteAt(std::string_view name, size_t i) { return i < name.size() ? static_cast<unsigned char>(name[i]) : 0x100; }

// How many bytes of the control character at `i` are written escaped: one
// for C0 and DEL, two for a C1 control (U+0080..U+009F is C2 80..C2 9F in
// UTF-8), none for anything else.
size_t ControlLength(std::string_view name, size_t i) {
  const unsigned byte = ByteAt(name, i);
  if (byte < 0x20 || byte == 0x7F) return 1;
  if (byte == 0xC2 && ByteAt(name, i + 1) >= 0x80 && ByteAt(name, i + 1) <= 0x9F) return 2;
  return 0;
}

// A single backslash before `i` would read as the start of an escape.
bool StartsEscape(std::string_view name, size_t i) {
  if (i >= name.size()) return false;
  const char c = name[i];
  return c == 'n' || c == 'r' || c == 't' || c == 'x' || c == '\\' || ControlLength(name, i) > 0;
}

void AppendEscape(std::string& shown, char c) {
  static constexpr char kHex[] = "0123456789abcdef";
  switch (c) {
    case '\n': shown += "\\n"; return;
    case '\r': shown += "\\r"; return;
    case '\t': shown += "\\t"; return;
    default: {
      const auto byte = static_cast<unsigned char>(c);
      shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
    }
  }
}

}  // namespace

std::string PrintableName(std::string_view name) {
  std::string shown;
  shown.reserve(name.size());
  for (size_t i = 0; i < name.size();) {
    const size_t control = ControlLength(name, i);
    if (control > 0) {
      for (const size_t end = i + control; i < end; ++i) AppendEscape(shown, name[i]);
      continue;
    }
    shown += name[i] == '\\' && StartsEscape(name, i + 1) ? "\\\\" : std::string_view(&name[i], 1);
    ++i;
  }
  return shown;
}

}  // namespace mirabo
