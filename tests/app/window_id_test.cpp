/*
 * Checks the reading of a window id from text, where the caller picks decimal only or either base
 * and sets the largest id it accepts. Text that gives no usable id comes back as an empty
 * optional. The first test covers bases and limits, the second zero and stray characters.
 */
#include "app/window_id.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace mirabo {
namespace {

// The limit itself is accepted: 0x1FFFFFFF passes and 0x20000000, one more, does not.
constexpr uint64_t kLargestX = 0x1FFFFFFF;
constexpr uint64_t kAnyId = UINT64_MAX;

TEST(WindowIdTest, ReadsTheFormsEachSourceTakes) {
  struct Case {
    const char* text;
    WindowIdForm form;
    uint64_t largest;
    std::optional<uint64_t> id;
  };
  constexpr WindowIdForm kDecimal = WindowIdForm::kDecimal;
  constexpr WindowIdForm kEither = WindowIdForm::kDecimalOrHexadecimal;
  // 4294968589 is 2^32 + 1293, so its low 32 bits alone would read as window 1293.
  const Case cases[] = {
      {"4194311", kDecimal, kLargestX, 4194311},
      {"4194311", kEither, kLargestX, 4194311},
      {"0x400007", kEither, kLargestX, 0x400007},
      {"0XABC", kEither, kLargestX, 0xABC},
      {"0x1FFFFFFF", kEither, kLargestX, 0x1FFFFFFF},
      {"536870911", kDecimal, kLargestX, 0x1FFFFFFF},
      {"0x400007", kDecimal, kLargestX, std::nullopt},  // /p takes decimal only
      {"007", kDecimal, kLargestX, 7},
      {"4294968579", kDecimal, kAnyId, 4294968579},     // a handle wider than an X id
      {"18446744073709551615", kDecimal, kAnyId, UINT64_MAX},
      // Beyond an X id: Xlib would cut it to 32 bits and name another window.
      {"0x20000000", kEither, kLargestX, std::nullopt},
      {"4294968589", kDecimal, kLargestX, std::nullopt},
      {"18446744073709551616", kDecimal, kAnyId, std::nullopt},
      {"0x10000000000000000", kEither, kAnyId, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseWindowId(c.text, c.form, c.largest), c.id) << c.text;
  }
}

TEST(WindowIdTest, RefusesNoWindowAndTextAroundTheId) {
  for (const WindowIdForm form : {WindowIdForm::kDecimal, WindowIdForm::kDecimalOrHexadecimal}) {
    for (const char* bad : {"", "0", "0x0", "0x", "x10", "-5", "+5", "12a", " 12", "12 ", "0x-1", "0x+1", "0x0x5",
                            "1e3"}) {
      // With the widest limit a refusal can only come from the text or from the value being zero.
      EXPECT_EQ(ParseWindowId(bad, form, kAnyId), std::nullopt) << '"' << bad << '"';
    }
  }
}

}  // namespace
}  // namespace mirabo
