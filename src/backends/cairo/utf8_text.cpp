#include "backends/cairo/utf8_text.h"

#include <cstddef>
#include <cstdint>

namespace mirabo {

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

bool IsNoncharacter(uint32_t code) { return (code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE; }

// The length of the well-formed sequence at `i`, or 0.
size_t SequenceLength(const std::string& text, size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) return 1;
  // How a lead byte starts each longer sequence (the bits outside the mask
  // carry the code point), and the smallest code point that needs that
  // length: anything below it is an overlong form.
  struct Form {
    unsigned char mask, pattern;
    size_t length;
    uint32_t smallest;
  };
  static constexpr Form kForms[] = {{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
  const Form* form = nullptr;
  for (const Form& candidate : kForms) {
    if ((lead & candidate.mask) == candidate.pattern) form = &candidate;
  }
  if (form == nullptr) return 0;
  const size_t length = form->length;
  uint32_t code = lead & static_cast<unsigned char>(~form->mask);
  if (text.size() - i < length) return 0;
  for (size_t k = 1; k < length; ++k) {
    const auto byte = static_cast<unsigned char>(text[i + k]);
    if (!IsContinuation(byte)) return 0;
    code = code << 6 | (byte & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < form->smallest || code > 0x10FFFF || surrogate || IsNoncharacter(code)) return 0;
  return length;
}

}  // namespace

std::string DrawableUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (const size_t length = SequenceLength(text, i); length > 0) {
      out.append(text, i, length);
      i += length;
    } else {
      out += kReplacement;
      ++i;
    }
  }
  return out;
}

}  // namespace mirabo
