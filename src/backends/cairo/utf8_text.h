#pragma once

#include <string>

namespace mirabo {

// The text with every ill-formed UTF-8 sequence and every noncharacter
// replaced by U+FFFD. Cairo refuses such text and, worse, puts the font it
// was measured with into a lasting error state; a caption made from a stray
// file name must not cost the saver its font.
std::string DrawableUtf8(const std::string& text);

}  // namespace mirabo
