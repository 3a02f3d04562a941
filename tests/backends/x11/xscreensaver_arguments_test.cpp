/*
 * Checks how the launch arguments of a screen saver daemon become the program's own /p switch with
 * a decimal window id and, separately, how window ids are parsed. A window given by -window-id
 * goes before the one in xscreensaverWindow, and that one before the root. Text that is no valid
 * id is passed on as it stands rather than replaced by the root.
 */
#include "backends/x11/xscreensaver_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirabo {
namespace {

using Arguments = std::vector<std::string>;

constexpr uint64_t kRoot = 0x1e3;  // 483

struct Case {
  Arguments arguments;
  // Null stands for an unset variable; with no arguments, null and empty text both map to nothing.
  const char* xscreensaverWindow;
  Arguments expected;
};

TEST(XScreensaverArgumentsTest, MapsTheDaemonsConventionsOntoThePreviewSwitch) {
  const Case cases[] = {
      {{"-root"}, nullptr, {"/p", "483"}},
      {{"-root"}, "0x2a", {"/p", "42"}},            // the daemon's own window
      {{"-root"}, "junk", {"/p", "junk"}},          // a variable that names nothing: refused
      {{"-root"}, "4294968579", {"/p", "4294968579"}},  // 2^32 + the root: no X window id
      {{"--root"}, nullptr, {"/p", "483"}},         // the daemon's spelling
      {{"--root"}, "0x2a", {"/p", "42"}},
      {{"--window-id", "0x1F"}, nullptr, {"/p", "31"}},
      {{"-window-id", "0x100000000"}, nullptr, {"/p", "0x100000000"}},
      {{}, "4294968579", {"/p", "4294968579"}},
      {{"-window-id", "0x1F"}, nullptr, {"/p", "31"}},
      {{"-window-id", "77"}, "0x2a", {"/p", "77"}},  // an explicit window wins
      {{"-install", "-window-id", "5"}, nullptr, {"/p", "5"}},
      {{"-window-id", "junk"}, nullptr, {"/p", "junk"}},  // left for start-up to refuse
      {{}, "0x10", {"/p", "16"}},
      {{}, nullptr, {}},                             // the About box
      {{}, "", {}},
      {{"/s"}, "0x10", {"/s"}},
      {{"/p", "99"}, nullptr, {"/p", "99"}},
      {{"-window-id"}, nullptr, {"-window-id"}},     // no id: nothing to map
  };
  for (const Case& c : cases) {
    // The message swaps in fixed texts because an empty argument list has no element 0 and a null
    // pointer must not be streamed.
    EXPECT_EQ(MapXScreensaverArguments(c.arguments, c.xscreensaverWindow, kRoot), c.expected)
        << (c.arguments.empty() ? std::string("(none)") : c.arguments[0]) << " with "
        << (c.xscreensaverWindow ? c.xscreensaverWindow : "(unset)");
  }
}

TEST(XScreensaverArgumentsTest, WindowIdsAreDecimalOrHexadecimal) {
  EXPECT_EQ(ParseWindowId("4194311"), 4194311u);
  EXPECT_EQ(ParseWindowId("0x400007"), 0x400007u);
  EXPECT_EQ(ParseWindowId("0XABC"), 0xABCu);
  EXPECT_EQ(ParseWindowId("0x1FFFFFFF"), 0x1FFFFFFFu);
  // 0x20000000 is one above the largest id accepted here, and 4294968589 is 2^32 + 1293, which
  // would look valid if cut to 32 bits.
  for (const char* bad : {"", "0", "0x", "-5", "12a", " 12", "0x-1", "99999999999999999999999", "0x20000000",
                          "4294968589"}) {
    EXPECT_FALSE(ParseWindowId(bad).has_value()) << bad;
  }
}

}  // namespace
}  // namespace mirabo
