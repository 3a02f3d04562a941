#pragma once

// Names for the cases of parameterised tests, so that a log line reads
// ".../Missing" rather than the case's bytes.
#include <gtest/gtest.h>

#include <string>

namespace mirabo::test {

// Names each case after its `label`.
struct LabelName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return info.param.label;
  }
};

// A number as a part of a test's name, which cannot hold a minus sign.
inline std::string NumberName(long long number) {
  return number < 0 ? "Minus" + std::to_string(-number) : std::to_string(number);
}

}  // namespace mirabo::test
