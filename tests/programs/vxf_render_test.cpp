#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "process_runner.h"
#include "vxf_program_test.h"

namespace mirabo {
namespace {

using test::RunResult;

class VxfRenderTest : public test::VxfProgramTest {
 protected:
  std::string Flower() const { return std::string(SAMPLE_DESIGN_DIR) + "/flower.vxf"; }
  // The names in the test's folder but the runner's own stderr file.
  size_t Pictures() const {
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir)) count += entry.path().filename() != "stderr.txt";
    return count;
  }
};

TEST_F(VxfRenderTest, APictureTooLargeToMakeIsSaidToBeSo) {
  const std::string out = (m_dir / "huge.png").string();
  const RunResult result = Run({"render", Flower(), "-o", out, "--screen", "100000x100000"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "vxf: " + out + ": the picture is too large to make (at most 32767 pixels a side)\n");
  EXPECT_EQ(Pictures(), 0u);
}

// A disk that fills while the picture is written, as the file size limit of
// the shell makes it: the old picture stays and nothing half-written is left.
TEST_F(VxfRenderTest, AFailedWriteLeavesTheOldPictureAndNoPartOfTheNew) {
  const std::string out = WriteFile("out.png", "the old picture");
  const RunResult result = test::RunProgram(
      "/bin/sh", {"-c", "ulimit -f 16 && exec \"$0\" \"$@\"", VXF_EXECUTABLE, "render", Flower(), "-o", out, "--seed", "1"},
      m_dir);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "vxf: " + out + ": cannot write the picture: File too large\n");
  EXPECT_EQ(test::ReadWholeFile(out), "the old picture");
  EXPECT_EQ(Pictures(), 1u);

  // Without the limit the same render replaces it.
  ASSERT_EQ(Run({"render", Flower(), "-o", out, "--seed", "1"}).exitCode, 0);
  EXPECT_EQ(test::ReadWholeFile(out).substr(1, 3), "PNG");
  EXPECT_EQ(Pictures(), 1u);
}

// A folder named as the picture is said to be one, however it is written,
// and nothing is written into it or beside it.
TEST_F(VxfRenderTest, APictureIsNotWrittenOverAFolder) {
  std::filesystem::create_directory(m_dir / "pictures");
  const std::string design = Flower();
  const std::vector<std::string> commands[] = {
      {"render", design, "--seed", "1", "--screen", "64x48", "-o"},
      {"thumbnail", "--size", "32", design},
  };
  for (const std::vector<std::string>& command : commands) {
    for (const std::string& folder : std::vector<std::string>{".", "..", "pictures", "pictures/", "./pictures/.", m_dir.string()}) {
      SCOPED_TRACE(command[0] + " " + folder);
      std::vector<std::string> args = command;
      args.push_back(folder);
      const RunResult result = RunInFolder(args);
      EXPECT_EQ(result.exitCode, 1);
      EXPECT_EQ(result.err, "vxf: " + folder + ": is a folder\n");
      EXPECT_EQ(Pictures(), 1u) << "only the folder";
      EXPECT_TRUE(std::filesystem::is_empty(m_dir / "pictures"));
    }
  }
}

}  // namespace
}  // namespace mirabo
