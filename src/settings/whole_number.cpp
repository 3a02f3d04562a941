/*
 * Trims the blanks and a leading plus, then has from_chars read the rest, which must be used up to
 * its end.
 */
#include "settings/whole_number.h"

#include <charconv>

namespace mirabo {

WholeNumber ParseWholeNumber(const std::string& text, int& value) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return WholeNumber::kNotWhole;
  const size_t last = text.find_last_not_of(" \t");
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  // from_chars takes a minus but no plus.
  if (*begin == '+') ++begin;
  const auto [stop, error] = std::from_chars(begin, end, value);
  // Comes before the range check because from_chars also consumes the digits of a number too
  // large: "99999999999x" is not whole, "99999999999" is too large.
  if (stop != end) return WholeNumber::kNotWhole;
  if (error == std::errc::result_out_of_range) return WholeNumber::kTooLarge;
  return error == std::errc() ? WholeNumber::kFitsInt : WholeNumber::kNotWhole;
}

}  // namespace mirabo
