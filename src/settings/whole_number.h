#pragma once

#include <string>

namespace mirabo {

// kFitsInt: a whole number within int; whether a setting takes it is the
// caller's to check against the setting's range.
enum class WholeNumber { kFitsInt, kTooLarge, kNotWhole };

// Reads a whole number as the settings take one: blanks around it and a sign
// allowed. A number too large for an int is still whole (kTooLarge), so that
// it is told it is out of range rather than not a number.
WholeNumber ParseWholeNumber(const std::string& text, int& value);

}  // namespace mirabo
