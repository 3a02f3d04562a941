// vxf config: the settings pages' rules on the command line, and nothing lost.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <string>
#include <vector>

#include "design/vxf_writer.h"
#include "process_runner.h"
#include "vxf_fixture.h"

namespace mirabo {
namespace {

class VxfConfigTest : public testing::Test {
 protected:
  void SetUp() override {
    m_dir = test::FreshTempDir("mirabo_config_");
    std::filesystem::create_directories(m_dir);
    m_ini = (m_dir / "settings" / "MiraboKun.ini").string();
    m_design = (m_dir / "d.vxf").string();
    const std::vector<uint8_t> bytes = test::VxfFile({1, 1, 0x80, 0x10});
    test::WriteWholeFile(m_design, std::string(bytes.begin(), bytes.end()));
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }

  test::RunResult Config(std::vector<std::string> words) {
    words.insert(words.begin(), {"config", "--config", m_ini});
    return test::RunProgram(VXF_EXECUTABLE, words, m_dir);
  }
  std::string Settings() const { return test::ReadWholeFile(m_ini); }

  std::filesystem::path m_dir;
  std::string m_ini;
  std::string m_design;
};

TEST_F(VxfConfigTest, ShowGivesTheDefaultsWithoutAFile) {
  const test::RunResult result = Config({"show"});
  EXPECT_EQ(result.exitCode, 0);
  // Without a design list the bundled designs are the list, in name order.
  std::vector<std::string> bundled;
  for (const auto& entry : std::filesystem::directory_iterator(SAMPLE_DESIGN_DIR)) {
    if (entry.path().extension() == ".vxf") bundled.push_back(entry.path().string());
  }
  std::sort(bundled.begin(), bundled.end());
  std::string expected = "PenSize=1\nRotation=1\nDrawSpeed=3\nReduction=60\nHoldTime=100\nDrawStep=2\n";
  for (size_t i = 0; i < bundled.size(); ++i) expected += "File0" + std::to_string(i + 1) + "=" + bundled[i] + "\n";
  EXPECT_EQ(result.out, expected);
  EXPECT_FALSE(std::filesystem::exists(m_ini));  // showing writes nothing
}

struct SetCase {
  const char* name;
  const char* value;
  const char* storedLine;  // empty: refused
  const char* message;
};

TEST_F(VxfConfigTest, SetKeepsEachNumberInItsRange) {
  const SetCase cases[] = {
      {"DrawSpeed", "10", "DrawSpeed=10", ""},
      {"drawspeed", "0", "", "vxf: 1 から 10 までの整数を入力してください。\n"},
      {"Reduction", "30", "Reduction=30", ""},
      {"Reduction", "101", "", "vxf: 30 から 100 までの整数を入力してください。\n"},
      {"HoldTime", "50", "HoldTime=50", ""},
      {"HoldTime", "many", "", "vxf: 整数を入力してください。\n"},
      {"PenSize", "2", "PenSize=2", ""},
      {"PenSize", "3", "", "vxf: PenSize takes 0, 1 or 2\n"},
      {"Rotation", "0", "Rotation=0", ""},
      {"DrawStep", "3", "DrawStep=3", ""},
      {"DrawStep", "-1", "", "vxf: DrawStep takes 0, 1, 2 or 3\n"},
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.value);
    std::filesystem::remove(m_ini);
    const test::RunResult result = Config({"set", c.name, c.value});
    const bool accepted = std::string(c.storedLine).empty() == false;
    EXPECT_EQ(result.exitCode, accepted ? 0 : 1);
    EXPECT_EQ(result.err, c.message);
    if (accepted) {
      // All six are written, the others with their defaults.
      EXPECT_NE(Settings().find(std::string(c.storedLine) + "\n"), std::string::npos) << Settings();
      EXPECT_NE(Settings().find("HoldTime="), std::string::npos);
    } else {
      EXPECT_FALSE(std::filesystem::exists(m_ini));  // a refused change writes nothing
    }
  }
  EXPECT_EQ(Config({"set", "Speed", "1"}).exitCode, 2);
}

TEST_F(VxfConfigTest, FilesAreCheckedAndStoredAsTheSaverReadsThem) {
  ASSERT_EQ(Config({"files", "add", m_design, m_design}).exitCode, 0);
  const std::string settings = Settings();
  EXPECT_NE(settings.find("File01=" + m_design + "\nFile02=" + m_design + "\nFile03=\n"), std::string::npos);
  EXPECT_NE(settings.find("File20=\n"), std::string::npos);
  EXPECT_EQ(Config({"files", "list"}).out, "1 " + m_design + "\n2 " + m_design + "\n");
  EXPECT_FALSE(std::filesystem::exists(m_ini + ".new"));

  // A missing file is refused and the stored list stays as it was.
  const test::RunResult missing = Config({"files", "add", (m_dir / "gone.vxf").string()});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "vxf: File not found: " + (m_dir / "gone.vxf").string() + "\n");
  EXPECT_EQ(Settings(), settings);

  ASSERT_EQ(Config({"files", "remove", "1"}).exitCode, 0);
  EXPECT_EQ(Config({"files", "list"}).out, "1 " + m_design + "\n");
  EXPECT_EQ(Config({"files", "remove", "2"}).exitCode, 1);

  const test::RunResult cleared = Config({"files", "clear"});
  EXPECT_EQ(cleared.exitCode, 1);
  EXPECT_EQ(cleared.err, "vxf: No files were in the list.\n");
  EXPECT_EQ(Config({"files", "list"}).out, "1 " + m_design + "\n");
}

TEST_F(VxfConfigTest, TwentyOneFilesAreTooMany) {
  std::vector<std::string> words = {"files", "add"};
  for (int i = 0; i < 21; ++i) words.push_back(m_design);
  const test::RunResult result = Config(words);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "vxf: Too many files in the list, reduce number of file. (maximum 20 files).\n");
  EXPECT_FALSE(std::filesystem::exists(m_ini));
}

}  // namespace
}  // namespace mirabo
