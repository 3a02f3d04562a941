/*
 * Checks how a list of command-line arguments becomes file names plus a window size, and which
 * message a refused list leaves. Both tests walk a table, with a fresh result and error string per
 * row, so that no row passes on what an earlier one left behind.
 */
#include "app/viewer_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirabo {
namespace {

TEST(ViewerArgumentsTest, FilesAndTheWindowSize) {
  struct Case {
    std::vector<std::string> arguments;
    std::vector<std::string> files;
    int width, height;
  };
  // Width and height stay 0 when no size is given. The option may have one dash or two, and stand
  // before or after a file.
  const std::vector<Case> cases = {
      {{}, {}, 0, 0},
      {{"/d/a.vxf", "b c.vxf"}, {"/d/a.vxf", "b c.vxf"}, 0, 0},
      {{"--geometry", "800x600", "a.vxf"}, {"a.vxf"}, 800, 600},
      {{"a.vxf", "-geometry=1X1"}, {"a.vxf"}, 1, 1},
      {{"--geometry=32767x200"}, {}, 32767, 200},
  };
  for (const Case& c : cases) {
    ViewerArguments viewer;
    std::string error;
    ASSERT_TRUE(ParseViewerArguments(c.arguments, viewer, error)) << error;
    EXPECT_EQ(viewer.files, c.files);
    EXPECT_EQ(viewer.width, c.width);
    EXPECT_EQ(viewer.height, c.height);
  }
}

TEST(ViewerArgumentsTest, RefusalsNameTheOptionAndWhatItGot) {
  // In the row with -5x6 the argument after the option counts as its value in spite of the dash.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--geometry"}, "--geometry needs a size, WIDTHxHEIGHT"},
      {{"--geometry", "800"}, "--geometry takes WIDTHxHEIGHT, each 1 to 32767; got 800"},
      {{"--geometry=0x600"}, "--geometry takes WIDTHxHEIGHT, each 1 to 32767; got 0x600"},
      {{"--geometry=32768x600"}, "--geometry takes WIDTHxHEIGHT, each 1 to 32767; got 32768x600"},
      {{"--geometry=800x600+10+10"}, "--geometry takes WIDTHxHEIGHT, each 1 to 32767; got 800x600+10+10"},
      {{"--geometry", "-5x6"}, "--geometry takes WIDTHxHEIGHT, each 1 to 32767; got -5x6"},
      {{"a.vxf", "-root"}, "unknown option -root (mirabokun --help lists them)"},
  };
  for (const auto& [arguments, expected] : cases) {
    ViewerArguments viewer;
    std::string error;
    EXPECT_FALSE(ParseViewerArguments(arguments, viewer, error)) << expected;
    EXPECT_EQ(error, expected);
  }
}

}  // namespace
}  // namespace mirabo
