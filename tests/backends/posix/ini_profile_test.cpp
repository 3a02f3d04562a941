/*
 * Pins down how settings text in INI form is read, edited, refused and loaded. Most tables hold
 * whole file texts: a text goes through FromText, one value is read, written or removed, and the
 * result is compared either as a value or as the complete text from ToText, so a stray change to
 * another line fails as well. The parameterised suites carry a label per row for naming and
 * printing the case. Only the load tests touch the disk, each in a temporary folder made before it
 * and removed after it.
 */
#include "backends/posix/ini_profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <ostream>
#include <string>

#include "case_names.h"

namespace mirabo {
namespace {

// Occurs as a value in no text of the table below, so a result of 7 can only be the fallback. Keep
// it that way when adding cases.
constexpr int kDefault = 7;

struct IntCase {
  const char* label;
  std::string text;
  int expected;

  // GoogleTest finds this through argument-dependent lookup and uses it when it prints the
  // parameter, so a failure names the case instead of dumping the struct's bytes.
  friend void PrintTo(const IntCase& c, std::ostream* out) { *out << c.label; }
};

class IniProfileIntTest : public testing::TestWithParam<IntCase> {};

TEST_P(IniProfileIntTest, ReadsConfigRotation) {
  IniProfile profile = IniProfile::FromText(GetParam().text);
  EXPECT_EQ(profile.GetProfileInt("Config", "Rotation", kDefault), GetParam().expected);
}

// The number cases sit on the edges of what is accepted. 4294967295 is taken as 32 bits and
// becomes -1, and 2147483648 becomes the smallest int, spelled -2147483647 - 1 because the literal
// 2147483648 does not fit an int. One step further out, 4294967296 and -2147483649 give the
// default instead of being clamped. The last duplicate cases belong together: sections of the same
// name are searched in file order, and the search goes on past a section that lacks the name.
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
    test::LabelName());

// The expected text is compared byte for byte, so blanks and non-ASCII bytes count.
struct StringCase {
  const char* label;
  std::string text;
  std::string expected;

  friend void PrintTo(const StringCase& c, std::ostream* out) { *out << c.label; }
};

class IniProfileStringTest : public testing::TestWithParam<StringCase> {};

// The fallback "default.vxf" stands in none of the texts, which keeps a fallback distinguishable
// from a value that was read.
TEST_P(IniProfileStringTest, ReadsFile01) {
  IniProfile profile = IniProfile::FromText(GetParam().text);
  EXPECT_EQ(profile.GetProfileString("Display File List", "File01", "default.vxf"), GetParam().expected);
}

// Blanks are dropped only at the outer ends of a value, and the line is split at its first equals
// sign: "File01=x=y.vxf" gives the name File01 and the value "x=y.vxf".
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
    test::LabelName());

// Find reports a missing value as a null pointer and an empty one as a pointer to an empty string,
// a difference that GetProfileString hides when the caller's default is itself empty.
TEST(IniProfileFindTest, TellsMissingFromEmpty) {
  const IniProfile profile = IniProfile::FromText("[Display File List]\nFile01=\n");
  const std::string* present = profile.Find("display file list", "FILE01");
  ASSERT_NE(present, nullptr);
  EXPECT_EQ(*present, "");
  EXPECT_EQ(profile.Find("Display File List", "File02"), nullptr);
}

// The settings file of docs/settings.md, as a user would keep it.
const std::string kCommentedFile =
    "; MiraboKun settings\n"
    "# written by hand\n"
    "\n"
    "[Config]\n"
    "PenSize=1\n"
    "  HoldTime =  100 \t\n"
    "Colour=blue\n"
    "a line of its own\n"
    "\n"
    "; the list\n"
    "[Display File List]\n"
    "File01=a.vxf\n"
    "[Mine]\n"
    "Key=Value\n";

// One write and the whole text expected after it. The section and name may be spelled in another
// case than in the text, since lookups ignore case.
struct EditCase {
  const char* label;
  std::string before;
  const char* section;
  const char* name;
  std::string value;
  std::string after;

  friend void PrintTo(const EditCase& c, std::ostream* out) { *out << c.label; }
};

class IniProfileEditTest : public testing::TestWithParam<EditCase> {};

// Checks the text first, then parses that text again and compares the value found there with the
// one held in memory. A write that produced a line reading back differently would fail here even
// if the text looked as expected.
TEST_P(IniProfileEditTest, ChangesOnlyTheLineOfTheValue) {
  const EditCase& c = GetParam();
  IniProfile profile = IniProfile::FromText(c.before);
  ASSERT_TRUE(profile.WriteProfileString(c.section, c.name, c.value));
  EXPECT_EQ(profile.ToText(), c.after);
  // What is held is what the file will give back.
  const IniProfile saved = IniProfile::FromText(profile.ToText());
  // Must be known to be non-null before the comparison below dereferences it.
  const std::string* reread = saved.Find(c.section, c.name);
  ASSERT_NE(reread, nullptr);
  EXPECT_EQ(*reread, *profile.Find(c.section, c.name));
}

// The rows fix where a new line goes: after the section's last line that is neither blank nor a
// comment. In kCommentedFile that puts DrawSpeed=4 after "a line of its own" and before the blank
// line and "; the list"; in the last row it lands directly under the header, above ";HoldTime=1".
// A new section goes to the end behind a blank line, except in an empty text. Added lines take the
// file's CR LF. A value added to "[Config]\nHoldTime=5" leaves the text without a final newline,
// while a section added after such a line does end with one.
INSTANTIATE_TEST_SUITE_P(
    Texts, IniProfileEditTest,
    testing::Values(
        EditCase{"CommentsAndUnknownLinesStay", kCommentedFile, "Config", "PenSize", "2",
                 "; MiraboKun settings\n# written by hand\n\n[Config]\nPenSize=2\n  HoldTime =  100 \t\n"
                 "Colour=blue\na line of its own\n\n; the list\n[Display File List]\nFile01=a.vxf\n"
                 "[Mine]\nKey=Value\n"},
        EditCase{"BlanksAroundTheValueStay", kCommentedFile, "config", "HOLDTIME", "200",
                 "; MiraboKun settings\n# written by hand\n\n[Config]\nPenSize=1\n  HoldTime =  200 \t\n"
                 "Colour=blue\na line of its own\n\n; the list\n[Display File List]\nFile01=a.vxf\n"
                 "[Mine]\nKey=Value\n"},
        EditCase{"SameValueLeavesTheLine", kCommentedFile, "Config", "HoldTime", "100", kCommentedFile},
        EditCase{"AddedAfterTheSectionsLastLineBeforeTheNextOnesComments", kCommentedFile, "Config", "DrawSpeed",
                 "4",
                 "; MiraboKun settings\n# written by hand\n\n[Config]\nPenSize=1\n  HoldTime =  100 \t\n"
                 "Colour=blue\na line of its own\nDrawSpeed=4\n\n; the list\n[Display File List]\nFile01=a.vxf\n"
                 "[Mine]\nKey=Value\n"},
        EditCase{"AddedToTheLastSection", kCommentedFile, "Mine", "Other", "x", kCommentedFile + "Other=x\n"},
        EditCase{"MissingSectionAddedAtTheEnd", kCommentedFile, "Extra", "Name", "v",
                 kCommentedFile + "\n[Extra]\nName=v\n"},
        EditCase{"EmptyTextGetsTheSection", "", "Config", "DrawSpeed", "4", "[Config]\nDrawSpeed=4\n"},
        EditCase{"SectionAfterCommentOnly", "; nothing yet\n", "Config", "DrawSpeed", "4",
                 "; nothing yet\n\n[Config]\nDrawSpeed=4\n"},
        EditCase{"SectionAfterALastLineWithoutEnding", "[Other]\nx=1", "Config", "DrawSpeed", "4",
                 "[Other]\nx=1\n\n[Config]\nDrawSpeed=4\n"},
        EditCase{"CrLfFileGetsCrLfLines", "[Config]\r\nHoldTime=5\r\n", "Config", "DrawSpeed", "4",
                 "[Config]\r\nHoldTime=5\r\nDrawSpeed=4\r\n"},
        EditCase{"CrLfLineKeepsItsEnding", "[Config]\r\nHoldTime=5\r\nPenSize=1\r\n", "Config", "HoldTime", "50",
                 "[Config]\r\nHoldTime=50\r\nPenSize=1\r\n"},
        EditCase{"CrLfSectionAdded", "[Config]\r\nHoldTime=5\r\n", "Display File List", "File01", "a.vxf",
                 "[Config]\r\nHoldTime=5\r\n\r\n[Display File List]\r\nFile01=a.vxf\r\n"},
        EditCase{"NoFinalLineEndingStaysWithout", "[Config]\nHoldTime=5", "Config", "DrawSpeed", "4",
                 "[Config]\nHoldTime=5\nDrawSpeed=4"},
        EditCase{"ByteOrderMarkStays", "\xEF\xBB\xBF[Config]\nHoldTime=5\n", "Config", "HoldTime", "6",
                 "\xEF\xBB\xBF[Config]\nHoldTime=6\n"},
        EditCase{"EmptyValueFilled", "[Display File List]\nFile01=a.vxf\nFile02=   \n", "Display File List",
                 "File02", "b.vxf", "[Display File List]\nFile01=a.vxf\nFile02=   b.vxf\n"},
        EditCase{"ValueEmptied", "[Display File List]\nFile01=a.vxf\n", "Display File List", "File01", "",
                 "[Display File List]\nFile01=\n"},
        EditCase{"FirstOfDuplicatesChanged", "[Config]\nHoldTime=1\n[config]\nHoldTime=2\n", "Config", "HoldTime",
                 "9", "[Config]\nHoldTime=9\n[config]\nHoldTime=2\n"},
        EditCase{"AddedToTheFirstOfRepeatedSections", "[Config]\nA=1\n[Other]\n[config]\nB=2\n", "Config", "C",
                 "3", "[Config]\nA=1\nC=3\n[Other]\n[config]\nB=2\n"},
        EditCase{"ValueBeforeAnySectionIsNotTheOne", "HoldTime=1\n[Config]\n", "Config", "HoldTime", "9",
                 "HoldTime=1\n[Config]\nHoldTime=9\n"},
        EditCase{"CommentedOutValueIsNotTheOne", "[Config]\n;HoldTime=1\n", "Config", "HoldTime", "9",
                 "[Config]\nHoldTime=9\n;HoldTime=1\n"}),
    test::LabelName());

// Removal takes out every matching line in all sections of that name, unlike a write, which
// changes just the first. In the second case both file01=a and FILE01 = b go, while the emptied
// headers and the File01 of [Mine] stay. The third case has nothing to remove, and its text must
// not even gain a final newline.
TEST(IniProfileRemoveTest, LeavesTheValueMissingAndEveryOtherLineAsItWas) {
  const struct {
    std::string before;
    std::string after;
  } cases[] = {
      {kCommentedFile,
       "; MiraboKun settings\n# written by hand\n\n[Config]\nPenSize=1\n  HoldTime =  100 \t\n"
       "Colour=blue\na line of its own\n\n; the list\n[Display File List]\n[Mine]\nKey=Value\n"},
      // A later copy would be read once the first is gone; the same name
      // elsewhere is another value.
      {"[Display File List]\nfile01=a\n[Mine]\nFile01=m\n[display file list]\nFILE01 = b\n",
       "[Display File List]\n[Mine]\nFile01=m\n[display file list]\n"},
      {"[Config]\nPenSize=1", "[Config]\nPenSize=1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    IniProfile profile = IniProfile::FromText(c.before);
    profile.Remove("Display File List", "File01");
    EXPECT_EQ(profile.ToText(), c.after);
    // Finding nothing shows that no later duplicate has taken the removed value's place.
    EXPECT_EQ(profile.Find("Display File List", "File01"), nullptr);
  }
}

// Parsing has to keep what it does not understand: mixed line endings, lone carriage returns,
// blank lines, text before the first section and a missing final newline. The text with a NUL is
// built with an explicit length, because construction from a plain literal would stop at the NUL.
TEST(IniProfileTextTest, ParsedTextComesBackByteForByte) {
  const std::string texts[] = {
      kCommentedFile,
      "\xEF\xBB\xBF; bom\r\n[Config]\r\nHoldTime=5\r\n",
      "[Config]\nMixed=1\r\nEndings=2\n\n\r\n",
      "lone\rreturns\r[Config]\rA=1\r",
      "no section=1\n  \t\n[Config]\nA=1",
      std::string("[Config]\nNul=a\0b\n", 18),
      "\n\n\n",
  };
  for (const std::string& text : texts) EXPECT_EQ(IniProfile::FromText(text).ToText(), text);
}

struct RefusedCase {
  const char* label;
  std::string section;
  std::string name;
  std::string value;

  friend void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.label; }
};

class IniProfileRefusalTest : public testing::TestWithParam<RefusedCase> {};

// Both ways of setting a value are tried on the same profile, and the text is compared after the
// two refusals, so a partial change by either one shows.
TEST_P(IniProfileRefusalTest, RefusesWhatALineCannotHoldAndChangesNothing) {
  const RefusedCase& c = GetParam();
  IniProfile profile = IniProfile::FromText(kCommentedFile);
  EXPECT_FALSE(profile.WriteProfileString(c.section, c.name, c.value));
  EXPECT_FALSE(profile.SetValue(c.section, c.name, c.value));
  EXPECT_EQ(profile.ToText(), kCommentedFile);
}

// The names in the later rows contain no forbidden byte but would change meaning on the next read.
// Hold=Time with 5 would give the line "Hold=Time=5", read as Hold with the value "Time=5"; "[x"
// with "y]" would give "[x=y]", a section header; " HoldTime" would come back without its blank.
INSTANTIATE_TEST_SUITE_P(
    Values, IniProfileRefusalTest,
    testing::Values(
        // A design file's name that would rewrite another setting.
        RefusedCase{"NewlineInAFileName", "Display File List", "File01", "evil\n[Config]\nHoldTime=7\n.vxf"},
        RefusedCase{"NewlineInANewValue", "Display File List", "File02", "a\nb.vxf"},
        RefusedCase{"CarriageReturnInAValue", "Display File List", "File01", "a\rb.vxf"},
        RefusedCase{"TrailingCarriageReturn", "Config", "HoldTime", "5\r"},
        RefusedCase{"NulInAValue", "Display File List", "File01", std::string("a\0b.vxf", 7)},
        RefusedCase{"NewlineInAName", "Config", "Hold\nTime", "5"},
        RefusedCase{"NulInAName", "Config", std::string("Hold\0Time", 9), "5"},
        RefusedCase{"NewlineInASection", "New\nSection", "Name", "5"},
        RefusedCase{"CarriageReturnInASection", "Config\r", "Name", "5"},
        // Names that would read back as something else.
        RefusedCase{"EqualsInAName", "Config", "Hold=Time", "5"},
        RefusedCase{"NameWithOuterBlanks", "Config", " HoldTime", "5"},
        RefusedCase{"NameReadAsAComment", "Config", ";HoldTime", "5"},
        RefusedCase{"NameAndValueReadAsASection", "Config", "[x", "y]"},
        RefusedCase{"SectionWithOuterBlanks", " Extra", "Name", "5"}),
    test::LabelName());

// A folder of its own for the running test; the random part keeps
// concurrent runs (two build trees, ctest -j) apart.
std::filesystem::path FreshTempDir(const std::string& prefix) {
  // current_test_info() is null unless a test is running, so call this from SetUp or a test body.
  // A parameterised test's name contains a slash, which would turn the result into a nested path.
  const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
  return std::filesystem::temp_directory_path() / (prefix + test + "_" + std::to_string(std::random_device()()));
}

class IniProfileLoadTest : public testing::Test {
 protected:
  void SetUp() override {
    // The path must be set first, since the later steps and TearDown all work on it. Removing a
    // folder that does not exist is no error.
    m_dir = FreshTempDir("mirabo_ini_");
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }

  std::filesystem::path m_dir;
};

TEST_F(IniProfileLoadTest, ReadsAnExistingFile) {
  const auto path = m_dir / "settings.ini";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before Load opens it.
  std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF[Config]\r\nReduction=85\r\n";
  IniProfile profile;
  ASSERT_TRUE(IniProfile::Load(path.string(), profile));
  EXPECT_EQ(profile.GetProfileInt("Config", "Reduction", 60), 85);
}

TEST_F(IniProfileLoadTest, MissingFileGivesEmptyProfile) {
  // Loading over a profile that holds values must not leave them behind.
  IniProfile profile = IniProfile::FromText("[Config]\nReduction=85\n");
  // A missing file counts as success: Load returns true and the profile is emptied.
  ASSERT_TRUE(IniProfile::Load((m_dir / "absent.ini").string(), profile));
  EXPECT_EQ(profile.Find("Config", "Reduction"), nullptr);
  EXPECT_EQ(profile.GetProfileInt("Config", "Reduction", 60), 60);
}

// A path that exists but cannot be read as a file is a failure, in contrast to a missing one.
TEST_F(IniProfileLoadTest, DirectoryCannotBeRead) {
  IniProfile profile;
  EXPECT_FALSE(IniProfile::Load(m_dir.string(), profile));
}

}  // namespace
}  // namespace mirabo
