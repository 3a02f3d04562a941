/*
 * Matches one argument against one mode letter, whatever its case.
 */
#include "app/match_switch.h"

#include "platform/ascii_case.h"

namespace mirabo {

bool MatchSwitch(std::string& argument, const char* letter) {
  if (!argument.empty() && (argument[0] == '-' || argument[0] == '/')) {
    if (argument.size() > 2) argument.resize(2);
    return EqualsIgnoringCase(argument.substr(1), letter);
  }
  // Without a prefix nothing is cut, so "scr" does not match "s".
  return EqualsIgnoringCase(argument, letter);
}

}  // namespace mirabo
