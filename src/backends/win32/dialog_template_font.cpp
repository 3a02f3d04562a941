/*
 * Rebuilds a binary dialog template with another font size and face. The font follows three fields
 * of varying length, so TemplateReader walks past them, checking each read against the size. The
 * result is the old bytes up to the font, the new font, fresh padding and the old controls. It is
 * empty when the template carries no font or ends too early.
 */
#include "backends/win32/dialog_template_font.h"

#include <optional>

namespace mirabo {
namespace {

constexpr uint32_t kSetFontStyle = 0x40;  // the template carries a font
// The menu field starts here; the extended header is 8 bytes longer for its version, signature and
// help id.
constexpr size_t kPlainHeaderSize = 18;
constexpr size_t kExtendedHeaderSize = 26;
constexpr size_t kExtendedFontExtras = 4;  // weight, italic flag, character set

class TemplateReader {
 public:
  TemplateReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

  std::optional<uint16_t> Word(size_t at) const {
    if (at + 2 > m_size) return std::nullopt;
    // Put together from bytes, low one first, so the data needs no alignment.
    return static_cast<uint16_t>(m_data[at] | (m_data[at + 1] << 8));
  }
  std::optional<uint32_t> Dword(size_t at) const {
    const auto low = Word(at);
    const auto high = Word(at + 2);
    if (!low || !high) return std::nullopt;
    return *low | (static_cast<uint32_t>(*high) << 16);
  }
  // Past a NUL-terminated UTF-16 string.
  std::optional<size_t> SkipString(size_t at) const {
    for (;; at += 2) {
      const auto c = Word(at);
      if (!c) return std::nullopt;
      if (*c == 0) return at + 2;
    }
  }
  // Past a menu or class field: none (0), an ordinal (0xFFFF and a number) or
  // a name.
  std::optional<size_t> SkipNameOrOrdinal(size_t at) const {
    const auto first = Word(at);
    if (!first) return std::nullopt;
    if (*first == 0xFFFF) return at + 4 <= m_size ? std::optional<size_t>(at + 4) : std::nullopt;
    return SkipString(at);
  }

 private:
  const uint8_t* m_data;
  size_t m_size;
};

void AppendWord(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value & 0xFF));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

}  // namespace

std::vector<uint8_t> WithDialogFont(const uint8_t* data, size_t size, uint16_t pointSize, const std::u16string& face) {
  const TemplateReader reader(data, size);
  // A plain template begins with its style instead, and an extended one has the style at byte 12,
  // after the version, signature, help id and extended style.
  const bool extended = reader.Word(0) == 1 && reader.Word(2) == 0xFFFF;
  const auto style = reader.Dword(extended ? 12 : 0);
  if (!style || (*style & kSetFontStyle) == 0) return {};

  std::optional<size_t> at = extended ? kExtendedHeaderSize : kPlainHeaderSize;
  // The fields have to be skipped in this order, since each one's start is known only from the end
  // of the one before.
  at = reader.SkipNameOrOrdinal(*at);            // menu
  if (at) at = reader.SkipNameOrOrdinal(*at);    // window class
  if (at) at = reader.SkipString(*at);           // caption
  if (!at) return {};
  const size_t fontStart = *at;
  const size_t extrasStart = fontStart + 2;
  const size_t faceStart = extrasStart + (extended ? kExtendedFontExtras : 0);
  const auto faceEnd = reader.SkipString(faceStart);
  if (!faceEnd) return {};
  // The controls start on the next 4-byte boundary.
  const size_t controlsStart = (*faceEnd + 3) & ~size_t{3};
  // Keeps the last copy below from starting past the end of the data.
  if (controlsStart > size) return {};

  std::vector<uint8_t> out(data, data + fontStart);
  AppendWord(out, pointSize);
  // An extended template keeps its weight, italic flag and character set; for a plain one this
  // range is empty.
  out.insert(out.end(), data + extrasStart, data + faceStart);
  for (char16_t c : face) AppendWord(out, static_cast<uint16_t>(c));
  AppendWord(out, 0);
  // The new face may differ in length, so the padding is worked out afresh: 46 bytes grow to 48,
  // and 48 stay.
  out.resize((out.size() + 3) & ~size_t{3}, 0);
  out.insert(out.end(), data + controlsStart, data + size);
  return out;
}

}  // namespace mirabo
