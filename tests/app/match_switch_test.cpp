/*
 * Checks MatchSwitch over a table, both for its answer and for what it leaves in the argument it
 * changes in place.
 */
#include "app/match_switch.h"

#include <gtest/gtest.h>

#include <string>

namespace mirabo {
namespace {

struct SwitchCase {
  const char* argument;
  const char* letter;
  bool matches;
  const char* argumentAfter;  // switches are cut after their second character
};

TEST(MatchSwitchTest, NamesModesTheWayTheControlPanelPassesThem) {
  // With a leading slash or dash, only the next character is compared, and the cut happens even
  // without a match: "//s" fails for s and becomes "//". Without one, the whole argument must be
  // the letter, so "scr" fails and stays whole.
  const SwitchCase cases[] = {
      {"/s", "s", true, "/s"},     {"-s", "s", true, "-s"},       {"s", "s", true, "s"},
      {"/S", "s", true, "/S"},     {"/scr", "s", true, "/s"},     {"/c:1234", "c", true, "/c"},
      {"/C", "c", true, "/C"},     {"-p", "p", true, "-p"},       {"P", "p", true, "P"},
      {"sx", "s", false, "sx"},    {"/x", "s", false, "/x"},      {"/", "s", false, "/"},
      {"-", "c", false, "-"},      {"", "c", false, ""},          {"/p", "c", false, "/p"},
      {"scr", "s", false, "scr"},  {"//s", "s", false, "//"},     {"/s", "c", false, "/s"},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(std::string(c.argument) + " ~ " + c.letter);
    std::string argument = c.argument;
    EXPECT_EQ(MatchSwitch(argument, c.letter), c.matches);
    EXPECT_EQ(argument, c.argumentAfter);
  }
}

}  // namespace
}  // namespace mirabo
