/*
 * Checks how a command line is split into settings, design paths and the arguments left for
 * choosing the mode. Each case runs one argument list through the parser and compares either all
 * three results or the exact error text. The help text is checked for the same value ranges that
 * the errors quote.
 */
#include "app/saver_options.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace mirabo {
namespace {

using Arguments = std::vector<std::string>;
using Settings = std::vector<std::pair<SettingId, int>>;

// One command line, followed by the three parts expected from it.
struct OptionCase {
  Arguments arguments;
  Settings settings;
  Arguments designs;
  Arguments rest;
};

TEST(SaverOptionsTest, TakesTheSettingsAndDesignsOutAndLeavesTheMode) {
  // Some options store a position counted from 0, not the value typed: thickness 3 becomes 2, half
  // becomes 2, and 5 stitches, fourth in 1|2|3|5, becomes 3. Tick, size and hold are stored as
  // typed. A repeated option keeps both entries in order, so settings must be applied front to
  // back. --fps and -install are dropped, while --window-id stays with its value.
  const OptionCase cases[] = {
      {{"--thickness", "3", "-root"}, {{kPenSize, 2}}, {}, {"-root"}},
      {{"-root", "-thickness", "1"}, {{kPenSize, 0}}, {}, {"-root"}},  // one dash, as written in a programs line
      {{"--rotation=half", "--stitches", "5"}, {{kRotation, 2}, {kDrawStep, 3}}, {}, {}},
      {{"--rotation", "FULL"}, {{kRotation, 3}}, {}, {}},
      {{"--tick", "1", "--size", "100", "--hold", "50"}, {{kDrawSpeed, 1}, {kReduction, 100}, {kHoldTime, 50}}, {}, {}},
      {{"--tick", "10", "--tick", "4"}, {{kDrawSpeed, 10}, {kDrawSpeed, 4}}, {}, {}},  // the last one wins
      {{"--designs", "/d", "/s", "--designs=/e/f.vxf"}, {}, {"/d", "/e/f.vxf"}, {"/s"}},
      {{"--fps", "-install", "--window-id", "0x2a"}, {}, {}, {"--window-id", "0x2a"}},
      {{"/p", "123"}, {}, {}, {"/p", "123"}},
  };
  for (const OptionCase& c : cases) {
    SaverOptions options;
    std::string error;
    ASSERT_TRUE(ParseSaverOptions(c.arguments, options, error)) << c.arguments[0] << ": " << error;
    EXPECT_EQ(options.settings, c.settings) << c.arguments[0];
    EXPECT_EQ(options.designs, c.designs) << c.arguments[0];
    EXPECT_EQ(options.rest, c.rest) << c.arguments[0];
  }
}

TEST(SaverOptionsTest, AValueOutOfRangeOrMalformedIsNamedWithWhatTheOptionTakes) {
  // 4294967346 is 2^32 + 50, which would pass as 50 if cut to 32 bits. The space in " 60" is
  // refused, not skipped. "--size=" has a value, though an empty one, so it gets the range message
  // and not "needs a value".
  const std::pair<Arguments, const char*> cases[] = {
      {{"--thickness", "0"}, "--thickness takes 1|2|3; got 0"},
      {{"--thickness", "4"}, "--thickness takes 1|2|3; got 4"},
      {{"--rotation", "quarter"}, "--rotation takes none|small|half|full; got quarter"},
      {{"--stitches", "4"}, "--stitches takes 1|2|3|5; got 4"},
      {{"--tick", "0"}, "--tick takes 1..10; got 0"},
      {{"--tick", "11"}, "--tick takes 1..10; got 11"},
      {{"--size", "29"}, "--size takes 30..100; got 29"},
      {{"--hold", "501"}, "--hold takes 50..500; got 501"},
      {{"--hold", "4294967346"}, "--hold takes 50..500; got 4294967346"},
      {{"--hold", " 60"}, "--hold takes 50..500; got  60"},
      {{"--size="}, "--size takes 30..100; got "},
      {{"-root", "--tick"}, "--tick needs a value"},
      {{"--designs"}, "--designs needs a value"},
      {{"--designs", ""}, "--designs needs a file or a folder"},
      {{"--backend", "mir"}, "--backend takes x11|wayland; got mir"},
      {{"/s", "--backend"}, "--backend needs a value"},
  };
  for (const auto& [arguments, expected] : cases) {
    SaverOptions options;
    std::string error;
    EXPECT_FALSE(ParseSaverOptions(arguments, options, error)) << expected;
    EXPECT_EQ(error, expected);
  }
}

TEST(SaverOptionsTest, TheHelpNamesEveryOptionWithItsValues) {
  const std::string help = SaverOptionsHelp();
  for (const char* line : {"--thickness 1|2|3", "--rotation none|small|half|full", "--stitches 1|2|3|5",
                           "--tick 1..10", "--size 30..100", "--hold 50..500", "--designs PATH"}) {
    EXPECT_NE(help.find(line), std::string::npos) << line << " in\n" << help;
  }
}

}  // namespace
}  // namespace mirabo
