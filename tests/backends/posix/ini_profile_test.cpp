#include "backends/posix/ini_profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <ostream>
#include <string>

namespace mirabo {
namespace {

constexpr int kDefault = 7;

struct IntCase {
  const char* label;
  std::string text;
  int expected;

  friend void PrintTo(const IntCase& c, std::ostream* out) { *out << c.label; }
};

class IniProfileIntTest : public testing::TestWithParam<IntCase> {};

TEST_P(IniProfileIntTest, ReadsConfigRotation) {
  IniProfile profile = IniProfile::FromText(GetParam().text);
  EXPECT_EQ(profile.GetProfileInt("Config", "Rotation", kDefault), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, IniProfileIntTest,
    testing::Values(
        IntCase{"Plain", "[Config]\nRotation=2\n", 2},
        IntCase{"NoFinalNewline", "[Config]\nRotation=2", 2},
        IntCase{"BlanksAroundNameAndValue", "[Config]\n  Rotation \t=  5 \t\n", 5},
        IntCase{"CrLfLines", "[Config]\r\nRotation=4\r\n", 4},
        IntCase{"NamesIgnoreCase", "[cOnFiG]\nROTATION=3\n", 3},
        IntCase{"Negative", "[Config]\nRotation=-5\n", -5},
        // Values up to the DWORD maximum wrap into the signed range.
        IntCase{"DwordMaximumWraps", "[Config]\nRotation=4294967295\n", -1},
        IntCase{"DwordHighBitWraps", "[Config]\nRotation=2147483648\n", -2147483647 - 1},
        IntCase{"BeyondDwordIsDefault", "[Config]\nRotation=4294967296\n", kDefault},
        IntCase{"BeyondInt64IsDefault", "[Config]\nRotation=99999999999999999999\n", kDefault},
        IntCase{"BelowInt32IsDefault", "[Config]\nRotation=-2147483649\n", kDefault},
        IntCase{"NotANumberIsDefault", "[Config]\nRotation=abc\n", kDefault},
        IntCase{"TrailingJunkIsDefault", "[Config]\nRotation=12abc\n", kDefault},
        IntCase{"InnerBlankIsDefault", "[Config]\nRotation=1 2\n", kDefault},
        IntCase{"EmptyIsDefault", "[Config]\nRotation=\n", kDefault},
        IntCase{"MissingValueIsDefault", "[Config]\nPenSize=2\n", kDefault},
        IntCase{"OtherSectionIsDefault", "[Display File List]\nRotation=2\n", kDefault},
        IntCase{"BeforeAnySectionIsDefault", "Rotation=2\n[Config]\n", kDefault},
        IntCase{"LineWithoutEqualsIgnored", "[Config]\nRotation\nRotation=6\n", 6},
        IntCase{"SemicolonComment", "[Config]\n;Rotation=9\n", kDefault},
        IntCase{"HashComment", "[Config]\n  # Rotation=9\nRotation=1\n", 1},
        IntCase{"FirstDuplicateWins", "[Config]\nRotation=1\nrotation=2\n", 1},
        IntCase{"FirstDuplicateSectionWins", "[Config]\nRotation=1\n[Other]\n[config]\nRotation=2\n", 1},
        IntCase{"RepeatedSectionIsSearchedToo", "[Config]\nPenSize=1\n[Other]\n[CONFIG]\nRotation=2\n", 2},
        IntCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBF[Config]\nRotation=4\n", 4}),
    [](const testing::TestParamInfo<IntCase>& info) { return std::string(info.param.label); });

struct StringCase {
  const char* label;
  std::string text;
  std::string expected;

  friend void PrintTo(const StringCase& c, std::ostream* out) { *out << c.label; }
};

class IniProfileStringTest : public testing::TestWithParam<StringCase> {};

TEST_P(IniProfileStringTest, ReadsFile01) {
  IniProfile profile = IniProfile::FromText(GetParam().text);
  EXPECT_EQ(profile.GetProfileString("Display File List", "File01", "default.vxf"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, IniProfileStringTest,
    testing::Values(
        StringCase{"Plain", "[Display File List]\nFile01=a.vxf\n", "a.vxf"},
        // An empty value is present: it must not fall back to the default.
        StringCase{"PresentButEmpty", "[Display File List]\nFile01=\n", ""},
        StringCase{"BlanksOnlyIsEmpty", "[Display File List]\nFile01=   \n", ""},
        StringCase{"Missing", "[Display File List]\nFile02=b.vxf\n", "default.vxf"},
        StringCase{"MissingSection", "[Config]\nFile01=b.vxf\n", "default.vxf"},
        StringCase{"OuterBlanksDroppedInnerKept", "[Display File List]\nFile01 =  C:\\My Designs\\a b.vxf \r\n",
                   "C:\\My Designs\\a b.vxf"},
        StringCase{"SplitsAtFirstEquals", "[Display File List]\nFile01=x=y.vxf\n", "x=y.vxf"},
        StringCase{"SectionNameIgnoresCase", "[display FILE list]\nfile01=a.vxf\n", "a.vxf"},
        StringCase{"NonAsciiKept", "[Display File List]\nFile01=\xE3\x81\x82.vxf\n", "\xE3\x81\x82.vxf"}),
    [](const testing::TestParamInfo<StringCase>& info) { return std::string(info.param.label); });

TEST(IniProfileFindTest, TellsMissingFromEmpty) {
  const IniProfile profile = IniProfile::FromText("[Display File List]\nFile01=\n");
  const std::string* present = profile.Find("display file list", "FILE01");
  ASSERT_NE(present, nullptr);
  EXPECT_EQ(*present, "");
  EXPECT_EQ(profile.Find("Display File List", "File02"), nullptr);
}

// A folder of its own for the running test; the random part keeps
// concurrent runs (two build trees, ctest -j) apart.
std::filesystem::path FreshTempDir(const std::string& prefix) {
  const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
  return std::filesystem::temp_directory_path() / (prefix + test + "_" + std::to_string(std::random_device()()));
}

class IniProfileLoadTest : public testing::Test {
 protected:
  void SetUp() override {
    m_dir = FreshTempDir("mirabo_ini_");
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }

  std::filesystem::path m_dir;
};

TEST_F(IniProfileLoadTest, ReadsAnExistingFile) {
  const auto path = m_dir / "settings.ini";
  std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF[Config]\r\nReduction=85\r\n";
  IniProfile profile;
  ASSERT_TRUE(IniProfile::Load(path.string(), profile));
  EXPECT_EQ(profile.GetProfileInt("Config", "Reduction", 60), 85);
}

TEST_F(IniProfileLoadTest, MissingFileGivesEmptyProfile) {
  // Loading over a profile that holds values must not leave them behind.
  IniProfile profile = IniProfile::FromText("[Config]\nReduction=85\n");
  ASSERT_TRUE(IniProfile::Load((m_dir / "absent.ini").string(), profile));
  EXPECT_EQ(profile.Find("Config", "Reduction"), nullptr);
  EXPECT_EQ(profile.GetProfileInt("Config", "Reduction", 60), 60);
}

TEST_F(IniProfileLoadTest, DirectoryCannotBeRead) {
  IniProfile profile;
  EXPECT_FALSE(IniProfile::Load(m_dir.string(), profile));
}

}  // namespace
}  // namespace mirabo
