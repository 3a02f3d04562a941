#include "app/match_switch.h"

#include <cctype>

namespace mirabo {
namespace {

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

bool MatchSwitch(std::string& argument, const char* letter) {
  if (!argument.empty() && (argument[0] == '-' || argument[0] == '/')) {
    if (argument.size() > 2) argument.resize(2);
    return EqualsIgnoringCase(argument.substr(1), letter);
  }
  return EqualsIgnoringCase(argument, letter);
}

}  // namespace mirabo
