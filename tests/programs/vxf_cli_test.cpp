// Runs the vxf binary and compares what it prints.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "design/vxf_writer.h"
#include "point_list_fixture.h"
#include "process_runner.h"
#include "reference_rand.h"
#include "vxf_fixture.h"
#include "vxf_program_test.h"

namespace mirabo {
namespace {

using test::FreshTempDir;
using test::RunResult;

using test::ReferenceRand;

// A stitch of (10, -10), a colour change moving by (5, 5), the end code.
std::vector<uint8_t> WorkedExample() { return test::VxfFile({10, 246, 0x80, 0x01, 5, 5, 0x80, 0x10}, {4, 12}); }

// Adds nothing to the shared fixture but the suite's name; Run, WriteDesign, WriteFile,
// ExpectMistakes and the folder m_dir come from there.
class VxfCliTest : public test::VxfProgramTest {};

TEST_F(VxfCliTest, InfoReportsHeaderThreadsCountsAndExtent) {
  // Stitches at (10, 0), (10, 20) and (-20, 25); the jump, colour-change and
  // escape points lie outside that extent and must not widen it.
  std::vector<uint8_t> bytes = test::VxfFile(
      {
          10, 0,                   // stitch to (10, 0)
          0, 20,                   // stitch to (10, 20)
          0x80, 0x02, 100, 0,      // jump to (110, 20)
          0x80, 0x01, 0x9C, 0xCE,  // colour change to (10, -30)
          0x80, 0x05, 0, 50,       // escape 5 to (10, 20)
          0xE2, 5,                 // stitch to (-20, 25)
          0x80, 0x10,
      },
      {4, 12, 80}, /*gapBytes=*/8);
  StoreInt32LE(bytes, 28, 1234);  // the header's count is reported, not a count of pairs
  const RunResult result = Run({"info", WriteDesign("d.vxf", bytes)});

  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "");
  // Moves are signed bytes added to the last position, whatever the kind of entry: 0x9C and 0xCE
  // are -100 and -50, and 0xE2 is -30, which takes x from 10 to -20. The three stitches then span
  // x from -20 to 10 and y from 0 to 25, hence 30 x 25.
  EXPECT_EQ(result.out,
            "stitch data offset: 136\n"  // 116 + 3 threads * 4 + 8
            "colour count: 3\n"
            "stitch count: 1234\n"
            "thread 1: 4 (255, 102, 0)\n"
            "thread 2: 12 (11, 47, 132)\n"
            "thread 3: 80 (0, 0, 0)\n"
            "stitches: 3\n"
            "colour changes: 1\n"
            "jumps: 1\n"
            "other escapes: 1\n"
            "extent: 30 x 25\n");
}

TEST_F(VxfCliTest, InfoOfADesignWithoutStitches) {
  // The file holds only the end code. The header's stitch count is still 1 while the stitches
  // counted in the data are 0, so the two lines must not be derived from each other.
  const RunResult result = Run({"info", WriteDesign("empty.vxf", test::VxfFile({0x80, 0x10}, {}))});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out,
            "stitch data offset: 116\n"
            "colour count: 0\n"
            "stitch count: 1\n"
            "stitches: 0\n"
            "colour changes: 0\n"
            "jumps: 0\n"
            "other escapes: 0\n"
            "extent: none\n");
}

TEST_F(VxfCliTest, EveryCommandReportsAnUnreadableFileOnOneLine) {
  std::vector<uint8_t> truncated = WorkedExample();
  // Sixty bytes end well before offset 116, the earliest place where stitch data starts in these
  // files.
  truncated.resize(60);
  const std::string unreadable[] = {
      (m_dir / "missing.vxf").string(),
      m_dir.string(),
      WriteDesign("truncated.vxf", truncated),
      WriteDesign("no_end.vxf", test::VxfFile({1, 1, 2, 2})),
  };
  // Four kinds of bad input go through each command: a path that does not exist, a folder, a file
  // cut off in its header and a list without an end code. Nothing may reach stdout, so a script
  // never takes half an answer for a whole one.
  for (const char* command : {"info", "dump", "prepare"}) {
    for (const std::string& path : unreadable) {
      SCOPED_TRACE(std::string(command) + " " + path);
      const RunResult result = Run({command, path});
      EXPECT_EQ(result.exitCode, 1);
      EXPECT_EQ(result.out, "");
      const std::string prefix = "vxf: " + path + ": ";
      // Searching backwards from position 0 can match only at the very start. It has to be an
      // ASSERT: once the prefix is there the text is not empty, and back() on the next line is
      // defined.
      ASSERT_EQ(result.err.rfind(prefix, 0), 0u) << result.err;
      ASSERT_EQ(result.err.back(), '\n');
      EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line only";
      // The one character beyond the prefix is the newline, so anything longer holds at least one
      // character of reason.
      EXPECT_GT(result.err.size(), prefix.size() + 1) << "a reason follows the path";
    }
  }
}

TEST_F(VxfCliTest, DumpPrintsTheNormalisedListAndRawBox) {
  const std::string path = WriteDesign("d.vxf", WorkedExample());
  // The stitch at (10, -10) is scaled by 60 % and its y changes sign, giving (6, 6). The colour
  // change at (15, -5) is scaled too but keeps its sign, giving (9, -3), and it does not widen the
  // box, which holds the single stitch point.
  const std::string at60 = "6 6 0\n9 -3 1\n0 0 255\nbox 6 6 6 6\n";
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"dump", path}, at60},  // 60 is the default
      {{"dump", path, "--reduction", "60"}, at60},
      {{"dump", "--reduction", "60", path}, at60},
      {{"dump", path, "--reduction", "100"}, "10 10 0\n15 -5 1\n0 0 255\nbox 10 10 10 10\n"},
  };
  for (const auto& [args, expected] : cases) {
    const RunResult result = Run(args);
    EXPECT_EQ(result.exitCode, 0) << args.back();
    EXPECT_EQ(result.out, expected) << args.back();
  }
}

TEST_F(VxfCliTest, DumpOfADesignWithoutStitchesShowsTheInitialBox) {
  const RunResult result = Run({"dump", WriteDesign("empty.vxf", test::VxfFile({0x80, 0x10}, {}))});
  EXPECT_EQ(result.exitCode, 0);
  // With no stitch to measure, the box keeps its inverted start values: left and bottom at the
  // int32_t maximum, top and right at the minimum.
  EXPECT_EQ(result.out, "0 0 255\nbox 2147483647 -2147483648 -2147483648 2147483647\n");
}

// The words added to the command line, next to the seed and screen size they should lead to. With
// no options, the other fields state the defaults expected of the tool.
struct PlacementCase {
  std::vector<std::string> options;
  uint32_t seed;
  int screenWidth;
  int screenHeight;
};

TEST_F(VxfCliTest, PrepareWithoutRotationPlacesBySeedAndScreen) {
  // The worked example is one stitch point at (6, 6): width and height 0, so
  // tx = rand() mod W, ty = rand() mod H, and the offsets move (6, 6) there.
  const std::string path = WriteDesign("d.vxf", WorkedExample());
  // The last seed is above the int32_t maximum, so it must be read as an unsigned number. The
  // options also come in both orders.
  const PlacementCase cases[] = {
      {{}, 1, 1024, 768},  // the tool's defaults
      {{"--seed", "12345", "--screen", "800x600"}, 12345, 800, 600},
      {{"--screen", "7x5", "--seed", "4000000000"}, 4000000000u, 7, 5},
  };
  for (const PlacementCase& c : cases) {
    std::vector<std::string> args = {"prepare", path, "--rotation", "0"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    ReferenceRand reference{c.seed};
    // Each offset is the drawn place minus the box edge at 6, and x must be drawn before y.
    // Rotation 0 uses up no value, so the first draw is already tx. For seed 1 the run time gives
    // 41 and 18467: 41 mod 1024 - 6 = 35 and 18467 mod 768 - 6 = 29, which moves the stitch to
    // (41, 35).
    const int offsetX = reference.Next() % c.screenWidth - 6;
    const int offsetY = reference.Next() % c.screenHeight - 6;
    std::ostringstream expected;
    // Only the stitch takes the offset; the colour change and the end entry are printed as they
    // were before the move.
    expected << 6 + offsetX << " " << 6 + offsetY << " 0\n"
             << "9 -3 1\n0 0 255\n"
             << "box 6 6 6 6\n"  // measured before the move
             << "offset " << offsetX << " " << offsetY << "\n";

    const RunResult result = Run(args);
    EXPECT_EQ(result.exitCode, 0) << "seed " << c.seed;
    EXPECT_EQ(result.out, expected.str()) << "seed " << c.seed;
  }
}

TEST_F(VxfCliTest, PrepareLetsADesignWiderThanTheScreenHangOff) {
  // Stitches at (100, 0) and (200, 0) at full size on a 50 x 10 screen:
  // w = 100 > 50 gives d = 50 and tx = rand() mod 100 - 50; h = 0 gives ty = rand() mod 10.
  const std::string path = WriteDesign("wide.vxf", test::VxfFile({100, 0, 100, 0, 0x80, 0x10}));
  constexpr uint32_t kSeed = 77;
  ReferenceRand reference{kSeed};
  // The last 100 is the left edge of the box, which the offset has to cancel. The design's left
  // side lands between -50 and 49, so part of its width is on the 50 columns of the screen for any
  // draw.
  const int offsetX = reference.Next() % 100 - 50 - 100;
  const int offsetY = reference.Next() % 10;
  std::ostringstream expected;
  expected << 100 + offsetX << " " << offsetY << " 0\n"
           << 200 + offsetX << " " << offsetY << " 0\n"
           << "0 0 255\nbox 100 0 200 0\n"
           << "offset " << offsetX << " " << offsetY << "\n";

  const RunResult result = Run({"prepare", path, "--reduction", "100", "--rotation", "0", "--seed",
                                std::to_string(kSeed), "--screen", "50x10"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, expected.str());
}

TEST_F(VxfCliTest, PrepareTurnsByNinetyDegrees) {
  // Rotation 2 draws rand() mod 360 - 180 as the angle: find a seed for 90.
  uint32_t seed = 1;
  while (seed < 100000 && ReferenceRand{seed}.Next() % 360 - 180 != 90) ++seed;
  ASSERT_LT(seed, 100000u);

  // Stitches at (0, 0) and (20, 0) at full size: centre (10, 0). The point
  // 10 right of the centre turns to 10 above it, the one 10 left to 10 below.
  const std::string path = WriteDesign("bar.vxf", test::VxfFile({0, 0, 20, 0, 0x80, 0x10}));
  ReferenceRand reference{seed};
  // The program draws the angle before the place, so this value must be taken first or both
  // offsets below would be one draw off.
  reference.Next();  // the angle
  // Turned box: x 10..10, y -10..10, so w = 0 and h = 20 on 1024 x 768.
  const int offsetX = reference.Next() % 1024 - 10;
  // The height of 20 leaves 748 places, 0 to 747. Subtracting the smallest y, -10, puts that edge
  // on the drawn row, so the other edge is at most 747 + 20 = 767, the last row of the screen.
  const int offsetY = reference.Next() % (768 - 20) - (-10);
  std::ostringstream expected;
  // The points keep their order in the list: (0, 0), left of the centre, becomes (10, 10), and
  // (20, 0) becomes (10, -10).
  expected << 10 + offsetX << " " << 10 + offsetY << " 0\n"
           << 10 + offsetX << " " << -10 + offsetY << " 0\n"
           << "0 0 255\nbox 10 10 10 -10\n"
           << "offset " << offsetX << " " << offsetY << "\n";

  const RunResult result = Run({"prepare", path, "--reduction", "100", "--rotation", "2", "--seed",
                                std::to_string(seed), "--screen", "1024x768"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, expected.str());
}

TEST_F(VxfCliTest, HelpPrintsTheUsageToStdout) {
  // The texts looked for below contain default values, so a new default for the reduction, the
  // rotation or HoldTime has to be entered here as well.
  const RunResult result = Run({"--help"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out.rfind("Usage:", 0), 0u) << result.out;
  // Defaults are filled in, never left as their marks.
  EXPECT_NE(result.out.find("(default 60)"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("reduction 60, rotation 1,"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("HoldTime 50-500    how long a finished design stays, in drawing steps; default 100\n"),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("codes for 1|2|3|5; default code 2 (3)\n"), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find('{'), std::string::npos) << result.out;
}

TEST_F(VxfCliTest, EachCommandPrintsItsOwnUsage) {
  const std::vector<std::string> commands = {"info", "dump", "prepare", "trace", "render", "thumbnail", "config"};
  for (const std::string& command : commands) {
    SCOPED_TRACE(command);
    // In the second form help wins over everything around it: the run succeeds although --bad is
    // no option and this test writes no x.vxf.
    for (const std::vector<std::string>& args : {std::vector<std::string>{command, "--help"},
                                                 std::vector<std::string>{command, "x.vxf", "-h", "--bad"}}) {
      const RunResult result = Run(args);
      EXPECT_EQ(result.exitCode, 0);
      EXPECT_EQ(result.err, "");
      EXPECT_EQ(result.out.rfind("Usage: vxf " + command + " ", 0), 0u) << result.out;
      for (const std::string& other : commands) {
        if (other != command) {
          // The space after the name keeps the search to whole command names, so this usage may
          // not show how any of the other six is called.
          EXPECT_EQ(result.out.find("vxf " + other + " "), std::string::npos) << other;
        }
      }
      EXPECT_NE(result.out.find("--name=VALUE"), std::string::npos);
    }
  }
}

// The mistakes are values given on the command line and named as given; a
// readable design, so that only the mistake in the words can fail the run.
TEST_F(VxfCliTest, CommandLineMistakesAreOneLineNamingTheMistake) {
  const std::string path = WriteDesign("d.vxf", WorkedExample());
  // Only named here, never created, so that its absence after the runs shows that no mistaken
  // render command made it.
  const std::string frames = (m_dir / "frames").string();
  // Each row pairs the words with the message they must cause. An empty value is shown as "" so
  // that it can be seen, and an escape byte is spelled out as \x1b so that it cannot act on the
  // terminal. A seed of 4294967296, one past the 32-bit range, is refused and does not wrap to 0.
  // Words such as -1 and -800x600 after an option are its value, not options themselves.
  ExpectMistakes({
      {{}, "no command given"},
      {{"frobnicate", path}, "unknown command frobnicate"},
      {{"--version", path}, "--version takes nothing after it; got " + path},
      {{"--help", "render"}, "--help takes nothing after it; got render"},
      {{"info"}, "info needs a design file"},
      {{"info", path, path}, "unexpected word " + path},
      {{"info", path, "--reduction", "60"}, "info has no option --reduction"},
      {{"dump"}, "dump needs a design file"},
      {{"dump", path, "--reduction"}, "--reduction needs a value"},
      {{"dump", path, "--reduction", "abc"}, "--reduction takes a whole number; got abc"},
      {{"dump", path, "--reduction=60x"}, "--reduction takes a whole number; got 60x"},
      {{"dump", path, "--reduction="}, "--reduction takes a whole number; got \"\""},
      {{"dump", path, "--reduction", "60", "--reduction=70"}, "--reduction is given twice"},
      {{"dump", path, "--rotation", "1"}, "dump has no option --rotation"},
      {{"dump", path, "-r", "1"}, "dump has no option -r"},
      {{"prepare", path, "--seed", "-1"}, "--seed takes a whole number from 0 to 4294967295; got -1"},
      {{"prepare", path, "--seed", "4294967296"}, "--seed takes a whole number from 0 to 4294967295; got 4294967296"},
      {{"prepare", path, "--rotation", "two"}, "--rotation takes a whole number; got two"},
      {{"prepare", path, "--screen", "800"}, "--screen takes WxH, each from 1 to 100000; got 800"},
      {{"prepare", path, "--screen", "800x"}, "--screen takes WxH, each from 1 to 100000; got 800x"},
      {{"prepare", path, "--screen", "0x600"}, "--screen takes WxH, each from 1 to 100000; got 0x600"},
      {{"prepare", path, "--screen", "800x600x2"}, "--screen takes WxH, each from 1 to 100000; got 800x600x2"},
      {{"prepare", path, "--screen", "-800x600"}, "--screen takes WxH, each from 1 to 100000; got -800x600"},
      {{"prepare", path, "--screen", "800x600+800x600"},
       "--screen takes WxH, each from 1 to 100000; got 800x600+800x600"},
      {{"prepare", path, "--speed", "3"}, "prepare has no option --speed"},
      {{"prepare", path, "--speed\x1b[2J", "3"}, "prepare has no option --speed\\x1b[2J"},
      {{"render", path, "out.png"}, "render needs -o OUT.png, the file for the picture"},
      {{"render", "-o", "out.png"}, "render needs a design file (or --frames DIR)"},
      {{"render", path, "-o", "out.png", "--pen"}, "--pen needs a value"},
      {{"render", "--frames", frames, path}, "unexpected word " + path},
      {{"render", "--frames", frames, "--every", "0"}, "--every takes a whole number from 1 up; got 0"},
      {{"render", "--frames", frames, "--preview=1"},
       "--preview 1 is too narrow: the preview would be no pixel high"},
      {{"config"}, "config needs show, set, files or designs"},
      {{"config", "frob"}, "config has no action frob; it takes show, set, files or designs"},
      {{"config", "show", "all"}, "unexpected word all"},
      {{"config", "set", "DrawSpeed"}, "config set needs NAME VALUE"},
      {{"config", "designs"}, "config designs needs FOLDER (\"\" for none)"},
      {{"config", "files"}, "config files takes list, add PATH..., remove N... or clear"},
      {{"config", "files", "add"}, "config files add needs PATH..."},
      {{"config", "files", "clear", "1"}, "unexpected word 1"},
      {{"config", "--config"}, "--config needs a value"},
  });
  EXPECT_FALSE(std::filesystem::exists(frames)) << "a wrong command line writes nothing";
}

// Every option that takes "--name VALUE" takes "--name=VALUE" the same way.
TEST_F(VxfCliTest, OptionsTakeTheirValueAfterAnEqualsSign) {
  const std::string path = WriteDesign("d.vxf", WorkedExample());
  const std::string ini = WriteFile("s.ini", "[Config]\nDrawSpeed=3\n");
  // Left the spaced form, right the joined one, with the same values. Commands that draw random
  // numbers get a fixed seed, so their outputs can be compared as text.
  const std::pair<std::vector<std::string>, std::vector<std::string>> pairs[] = {
      {{"dump", path, "--reduction", "100"}, {"dump", path, "--reduction=100"}},
      {{"prepare", path, "--seed", "5", "--screen", "800x600", "--rotation", "2", "--reduction", "90"},
       {"prepare", path, "--seed=5", "--screen=800x600", "--rotation=2", "--reduction=90"}},
      {{"trace", "--config", ini, "--seed", "7", "--ticks", "40", "--screen", "640x480+320x200", "--preview", "0"},
       {"trace", "--config=" + ini, "--seed=7", "--ticks=40", "--screen=640x480+320x200", "--preview=0"}},
      {{"config", "--config", ini, "show"}, {"config", "--config=" + ini, "show"}},
  };
  for (const auto& [spaced, joined] : pairs) {
    SCOPED_TRACE(joined[0]);
    const RunResult expected = Run(spaced);
    // The spaced form has to succeed first; otherwise two runs failing alike would print the same
    // and pass.
    ASSERT_EQ(expected.exitCode, 0) << expected.err;
    const RunResult result = Run(joined);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, expected.out);
  }
  // The pictures, drawn the same way into two files.
  const std::string spacedPng = (m_dir / "spaced.png").string();
  const std::string joinedPng = (m_dir / "joined.png").string();
  // Each form writes to its own file, and the pictures are compared byte by byte. The short -o has
  // a joined form too, written --o=. For thumbnail the output is a plain word, so only --size
  // differs between the forms.
  const std::pair<std::vector<std::string>, std::vector<std::string>> pictures[] = {
      {{"render", path, "-o", spacedPng, "--screen", "64x48", "--seed", "3", "--pen", "2", "--rotation", "0",
        "--reduction", "100"},
       {"render", path, "--o=" + joinedPng, "--screen=64x48", "--seed=3", "--pen=2", "--rotation=0",
        "--reduction=100"}},
      {{"thumbnail", "--size", "64", SAMPLE_DESIGN_DIR "/flower.vxf", spacedPng},
       {"thumbnail", "--size=64", SAMPLE_DESIGN_DIR "/flower.vxf", joinedPng}},
  };
  for (const auto& [spaced, joined] : pictures) {
    SCOPED_TRACE(joined[0]);
    ASSERT_EQ(Run(spaced).exitCode, 0);
    const RunResult result = Run(joined);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(test::ReadWholeFile(joinedPng), test::ReadWholeFile(spacedPng));
  }
  // The frames too.
  for (const char* folder : {"a", "b"}) {
    const std::string frames = (m_dir / folder).string();
    // Comparing with a std::string compares the text; two char pointers would compare addresses.
    // Folder a gets the spaced form and folder b the joined one.
    const RunResult result = folder == std::string("a")
                                 ? Run({"render", "--config", ini, "--frames", frames, "--ticks", "4", "--every", "2",
                                        "--screen", "64x48", "--seed", "1", "--preview", "32"})
                                 : Run({"render", "--config=" + ini, "--frames=" + frames, "--ticks=4", "--every=2",
                                        "--screen=64x48", "--seed=1", "--preview=32"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
  }
  // Four ticks with every second one kept leave frames 2 and 4. ReadWholeFile returns an empty
  // string for a file that is not there, so the first check is needed: without it, two absent
  // frames would count as equal.
  for (const char* frame : {"frame-000002.png", "frame-000004.png"}) {
    EXPECT_FALSE(test::ReadWholeFile(m_dir / "a" / frame).empty()) << frame;
    EXPECT_EQ(test::ReadWholeFile(m_dir / "b" / frame), test::ReadWholeFile(m_dir / "a" / frame)) << frame;
  }
}

}  // namespace
}  // namespace mirabo
