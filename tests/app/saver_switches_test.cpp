#include "app/saver_switches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirabo {
namespace {

// The modes are tried through start-up in saver_app_test.cpp; here, what the
// control panel's /p hands over.
TEST(SaverSwitchesTest, ThePreviewsParentIsItsDecimalHandleOrNone) {
  struct Case {
    std::vector<std::string> arguments;
    SaverMode mode;
    uint64_t window;
  };
  const Case cases[] = {
      {{}, SaverMode::kAbout, 0},
      {{"/p", "4242"}, SaverMode::kPreview, 4242},
      {{"-P", "4242", "extra"}, SaverMode::kPreview, 4242},
      {{"/p", "4294968579"}, SaverMode::kPreview, 4294968579},  // no X window id, but a handle
      {{"/p"}, SaverMode::kPreview, 0},
      {{"/p", "0x10"}, SaverMode::kPreview, 0},
      {{"/p", "-5"}, SaverMode::kPreview, 0},
      {{"/p", "18446744073709551616"}, SaverMode::kPreview, 0},
      {{"/s", "4242"}, SaverMode::kFullScreen, 0},
      {{"sx"}, SaverMode::kNone, 0},
      {{"-root"}, SaverMode::kNone, 0},  // the X screensaver daemon's options are not the control panel's
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& argument : c.arguments) shown += argument + " ";
    SCOPED_TRACE(shown);
    const SaverRequest request = ReadSaverSwitches(c.arguments);
    EXPECT_EQ(request.mode, c.mode);
    EXPECT_EQ(request.window, c.window);
  }
}

}  // namespace
}  // namespace mirabo
