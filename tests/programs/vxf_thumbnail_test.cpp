// vxf thumbnail as a file manager runs it: a picture, or one line and no file.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "design/vxf_writer.h"
#include "held_file.h"
#include "process_runner.h"
#include "vxf_fixture.h"
#include "vxf_program_test.h"

namespace mirabo {
namespace {

using test::ReadThrough;

using test::RunResult;

// What a PNG's header says: the size and whether it has an alpha channel.
struct PngHeader {
  // Zero sizes mean that the bytes were not a PNG, so a comparison with an expected size fails on
  // its own.
  uint32_t width = 0;
  uint32_t height = 0;
  bool rgba = false;
};

// Reads fixed places in the file: the signature takes 8 bytes, the length and name of the IHDR
// chunk another 8, so the width is at 16, the height at 20 and the colour type at 25. Nothing past
// the header is checked, so a picture cut short later on would still pass.
PngHeader PngHeaderOf(const std::string& bytes) {
  PngHeader header;
  // 26 bytes are the least that include the colour type at index 25; shorter input returns the
  // zero header instead of reading past the end.
  if (bytes.size() < 26 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return header;
  // PNG stores numbers with the highest byte first, so the bytes 0, 0, 1, 0 give 256. The cast to
  // uint8_t keeps a byte of 0x80 or more from being sign-extended into the higher bits.
  auto big32 = [&](size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
  };
  header.width = big32(16);
  header.height = big32(20);
  header.rgba = bytes[25] == 6;  // colour type: truecolour with alpha
  return header;
}

PngHeader ReadPngHeader(const std::string& path) { return PngHeaderOf(test::ReadWholeFile(path)); }

// Pictures go into a folder of their own, apart from the designs that the tests write into m_dir.
// An empty out folder therefore proves that neither a picture nor a temporary file was left there.
class VxfThumbnailTest : public test::VxfProgramTest {
 protected:
  void SetUp() override {
    // The base has to run first, because it deletes and recreates m_dir; an out folder made
    // earlier would be lost.
    VxfProgramTest::SetUp();
    std::filesystem::create_directories(OutDir());
  }
  std::filesystem::path OutDir() const { return m_dir / "out"; }
  std::string Out() const { return (OutDir() / "thumb.png").string(); }
  bool OutDirEmpty() const { return std::filesystem::is_empty(OutDir()); }
};

TEST_F(VxfThumbnailTest, TheLongestSideIsTheSizeAndTheOtherInProportion) {
  // Stitches spanning 300 x 100 units, and a jump far off that draws nothing.
  VxfWriter writer(4);
  writer.StitchTo(0, 0);
  writer.StitchTo(300, 0);
  writer.StitchTo(300, 100);
  writer.JumpTo(-2000, 5000);
  const std::string design = WriteDesign("wide.vxf", writer.Finish());
  struct Case {
    std::vector<std::string> sizeWords;
    uint32_t width;
    uint32_t height;
  };
  // The other side is a third of the size, rounded to the nearest pixel: 256 gives 85.33 and so
  // 85, 16 gives 5.33 and so 5, while 2048 gives 682.67 and so 683. The last row tells rounding
  // from cutting off.
  const Case cases[] = {
      {{}, 256, 85},  // the default
      {{"--size", "16"}, 16, 5},
      {{"--size", "2048"}, 2048, 683},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    std::vector<std::string> args{"thumbnail"};
    // The default case adds no words here, so the program has to choose 256 by itself.
    args.insert(args.end(), c.sizeWords.begin(), c.sizeWords.end());
    args.insert(args.end(), {design, Out()});
    const RunResult result = Run(args);
    EXPECT_EQ(result.exitCode, 0);
    // Joining both streams checks in one comparison that success is silent.
    EXPECT_EQ(result.out + result.err, "");
    const PngHeader png = ReadPngHeader(Out());
    EXPECT_EQ(png.width, c.width);
    EXPECT_EQ(png.height, c.height);
    EXPECT_TRUE(png.rgba);
  }
}

TEST_F(VxfThumbnailTest, ARefusedDesignIsNamedOnOneLineAndWritesNothing) {
  std::vector<uint8_t> truncated = test::VxfFile({10, 0, 0x80, 0x10});
  // Cutting a valid design to 60 bytes leaves its start intact, so the length alone causes the
  // refusal.
  truncated.resize(60);
  struct Case {
    std::string path;
    std::string reason;
  };
  // A folder given as the design gets the same reason as a missing file. The last two designs are
  // well formed and end properly, yet are refused because they would give an empty picture.
  const Case cases[] = {
      {(m_dir / "missing.vxf").string(), "the file cannot be opened"},
      {OutDir().string(), "the file cannot be opened"},
      {WriteDesign("truncated.vxf", truncated), "the file ends inside the header"},
      {WriteDesign("no_end.vxf", test::VxfFile({1, 1, 2, 2})), "the file ends before the end of the stitch data"},
      {WriteDesign("empty.vxf", test::VxfFile({0x80, 0x10}, {})), "the design has no stitch to draw"},
      // Stitches, but each alone between jumps: no line joins two.
      {WriteDesign("lone.vxf", test::VxfFile({5, 5, 0x80, 0x02, 9, 9, 5, 5, 0x80, 0x10})),
       "the design has no stitch to draw"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const RunResult result = Run({"thumbnail", c.path, Out()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    // The whole of stderr is compared, so a second line or an extra warning fails the test too.
    EXPECT_EQ(result.err, "vxf: " + c.path + ": " + c.reason + "\n");
    EXPECT_TRUE(OutDirEmpty());
  }
}

TEST_F(VxfThumbnailTest, AnUnwritablePictureIsNamed) {
  // The parent folder is missing on purpose: the program reports the system's error and does not
  // create the folder.
  const std::string out = (OutDir() / "no such folder" / "thumb.png").string();
  const RunResult result = Run({"thumbnail", std::string(SAMPLE_DESIGN_DIR) + "/flower.vxf", out});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "vxf: " + out + ": cannot write the picture: No such file or directory\n");
  EXPECT_TRUE(OutDirEmpty());
}

// A thumbnail service creates the output file and reads the picture back
// through the descriptor it holds: a file renamed over the path would leave
// that descriptor on the old file.
TEST_F(VxfThumbnailTest, AHeldOutputFileIsWrittenInPlace) {
  const std::string flower = std::string(SAMPLE_DESIGN_DIR) + "/flower.vxf";
  struct Case {
    std::string design;
    int exitCode;
  };
  const Case cases[] = {
      {flower, 0},
      {(m_dir / "missing.vxf").string(), 1},  // leaves the held file as it was
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.design);
    const std::string old = "old contents, not a picture";
    // The old contents are put back for each case, and the file exists before it is opened, as it
    // does for the service.
    test::WriteWholeFile(Out(), old);
    // The descriptor is opened before the program runs and stays bound to this file, whatever
    // happens to the path later.
    const int held = ::open(Out().c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    const RunResult result = Run({"thumbnail", "--size", "128", c.design, Out()});
    const std::string bytes = ReadThrough(held);
    ::close(held);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    // With a missing design the old bytes must survive, so the program may not empty the output
    // file before it has read the design.
    if (c.exitCode != 0) {
      EXPECT_EQ(bytes, old);
      continue;
    }
    EXPECT_EQ(result.err, "");
    // The descriptor and the path must give the same bytes; after a rename the descriptor would
    // still give the old text.
    EXPECT_EQ(bytes, test::ReadWholeFile(Out()));
    const PngHeader png = PngHeaderOf(bytes);
    // Checking the longer side avoids relying on the proportions of the sample design.
    EXPECT_EQ(std::max(png.width, png.height), 128u);
    // The listing must hold the picture alone, so a leftover temporary file fails here. The empty
    // braces make the end iterator.
    EXPECT_EQ(std::vector<std::filesystem::path>(std::filesystem::directory_iterator(OutDir()), {}),
              std::vector<std::filesystem::path>{Out()});
  }
}

TEST_F(VxfThumbnailTest, CommandLineMistakes) {
  const std::string design = std::string(SAMPLE_DESIGN_DIR) + "/flower.vxf";
  const std::string out = Out();
  // ExpectMistakes checks the exit status, the empty stdout, the message and the help it points
  // to. The sizes 15 and 2049 lie just outside the limits, given once as a separate word and once
  // after an equals sign. 256px and 1e3 begin with digits and show that the whole word must be a
  // number. An empty value is printed as a pair of quotes so that it can be seen.
  ExpectMistakes({
      {{"thumbnail"}, "thumbnail needs a design file"},
      {{"thumbnail", design}, "thumbnail needs an output file OUT.png"},
      {{"thumbnail", design, out, out}, "unexpected word " + out},
      {{"thumbnail", design, out, "--size"}, "--size needs a value"},
      {{"thumbnail", design, out, "--size", "15"}, "--size takes a whole number from 16 to 2048; got 15"},
      {{"thumbnail", design, out, "--size=2049"}, "--size takes a whole number from 16 to 2048; got 2049"},
      {{"thumbnail", design, out, "--size", "0"}, "--size takes a whole number from 16 to 2048; got 0"},
      {{"thumbnail", design, out, "--size", "-256"}, "--size takes a whole number from 16 to 2048; got -256"},
      {{"thumbnail", design, out, "--size", "256px"}, "--size takes a whole number from 16 to 2048; got 256px"},
      {{"thumbnail", design, out, "--size", "1e3"}, "--size takes a whole number from 16 to 2048; got 1e3"},
      {{"thumbnail", design, out, "--size", "abc"}, "--size takes a whole number from 16 to 2048; got abc"},
      {{"thumbnail", design, out, "--size", ""}, "--size takes a whole number from 16 to 2048; got \"\""},
      {{"thumbnail", design, out, "--size", "4294967552"}, "--size takes a whole number from 16 to 2048; got 4294967552"},  // 256 once cut to 32 bits
      {{"thumbnail", design, out, "--size", "64", "--size", "128"}, "--size is given twice"},
      {{"thumbnail", design, out, "--screen", "64x64"}, "thumbnail has no option --screen"},
  });
  // The design is a valid one, so a command line accepted by mistake would leave a picture here.
  EXPECT_TRUE(OutDirEmpty());
}

}  // namespace
}  // namespace mirabo
