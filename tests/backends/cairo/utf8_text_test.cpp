/*
 * Feeds byte strings to DrawableUtf8 and compares each result with the text expected back.
 * Accepted characters return unchanged, while every byte that is part of none becomes one U+FFFD,
 * so a bad sequence yields as many marks as it has bytes. One parameterised test runs over a table
 * of labelled cases.
 */
#include "backends/cairo/utf8_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "case_names.h"

namespace mirabo {
namespace {

struct Utf8Case {
  const char* label;
  std::string text;
  std::string drawable;

  friend void PrintTo(const Utf8Case& c, std::ostream* out) { *out << c.label; }
};

class DrawableUtf8Test : public testing::TestWithParam<Utf8Case> {};

TEST_P(DrawableUtf8Test, ReplacesWhatCairoWouldRefuse) {
  EXPECT_EQ(DrawableUtf8(GetParam().text), GetParam().drawable);
}

// A macro, so that it joins the literals beside it at compile time: "caf" R "!" is one string.
#define R "\xEF\xBF\xBD"  // U+FFFD

// In CutBeforeAscii two bytes give two marks and the x stays: a sequence cut short must not
// swallow the character after it.
INSTANTIATE_TEST_SUITE_P(
    Texts, DrawableUtf8Test,
    testing::Values(Utf8Case{"Ascii", "Rosette 2.vxf", "Rosette 2.vxf"},
                    Utf8Case{"TwoThreeAndFourBytes", "Z\xC3\xBCrich \xE6\x97\xA5 \xF0\x9F\xA7\xB5",
                             "Z\xC3\xBCrich \xE6\x97\xA5 \xF0\x9F\xA7\xB5"},
                    Utf8Case{"LargestCodePoint", "\xF4\x8F\xBF\xBD", "\xF4\x8F\xBF\xBD"},
                    Utf8Case{"Latin1Byte", "caf\xE9!", "caf" R "!"},
                    Utf8Case{"StrayContinuation", "a\x80z", "a" R "z"},
                    Utf8Case{"CutAtTheEnd", "ab\xE6\x97", "ab" R R},
                    Utf8Case{"CutBeforeAscii", "\xE6\x97x", R R "x"},
                    Utf8Case{"Overlong", "\xC0\xAF", R R},
                    Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", R R R},
                    Utf8Case{"Surrogate", "\xED\xA0\x80", R R R},
                    Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", R R R R},
                    Utf8Case{"FiveByteLead", "\xF8\x88\x80\x80\x80", R R R R R},
                    Utf8Case{"NoncharacterFFFE", "\xEF\xBF\xBE", R R R},
                    Utf8Case{"NoncharacterFDD0", "\xEF\xB7\x90", R R R}),
    test::LabelName());

#undef R

}  // namespace
}  // namespace mirabo
