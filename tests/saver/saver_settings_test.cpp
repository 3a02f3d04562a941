/*
 * Checks how ReadSaverSettings turns INI text into a SaverSettings: the numbers of the [Config]
 * section and the list of design files. Most tests go through ReadFromText, which parses the text
 * into a profile and hands over the list that stands in for a missing File01. The file list cases
 * run as one parameterised test over FileListCase, with the long lists built by the numbered
 * helpers. The last tests put a RecordingProfile in front of the parsed text to see which names
 * are asked for, and in what order.
 */
#include "saver/saver_settings.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "backends/posix/ini_profile.h"
#include "case_names.h"

namespace mirabo {
namespace {

// The Windows saver's default list: one path.
const std::vector<std::string> kWindowsDefaults = {"C:\\Program Files\\Harrowby\\Saver1\\Designs\\mirabo.vxf"};

SaverSettings ReadFromText(const std::string& text, const std::vector<std::string>& defaults = kWindowsDefaults) {
  IniProfile profile = IniProfile::FromText(text);
  return ReadSaverSettings(profile, defaults);
}

// Pads with a single zero below 10: 7 gives "07", 20 gives "20". Value names and paths both use
// it, so File07 always goes with d07.vxf.
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
std::string ValueName(int n) { return "File" + TwoDigits(n); }
std::string DesignPath(int n) { return "d" + TwoDigits(n) + ".vxf"; }

// [Display File List] with File01 .. File<last> all set.
std::string NumberedFileList(int last) {
  std::string text = "[Display File List]\n";
  for (int n = 1; n <= last; ++n) text += ValueName(n) + "=" + DesignPath(n) + "\n";
  return text;
}

// The paths NumberedFileList(last) stores, in the same order. Pairing a text of 21 with an
// expected list of 20 shows that the last entry is dropped.
std::vector<std::string> NumberedFiles(int last) {
  std::vector<std::string> files;
  for (int n = 1; n <= last; ++n) files.push_back(DesignPath(n));
  return files;
}

// The six numbers as the saver takes them when nothing is stored.
void ExpectTheSixDefaults(const SaverSettings& settings) {
  EXPECT_EQ(settings.penSize, 1);
  EXPECT_EQ(settings.rotation, 1);
  // Neither this nor drawStep is the stored number itself: 30 is a DrawSpeed of 3 times ten, and
  // the drawStep of 3 comes from code 2.
  EXPECT_EQ(settings.timerPeriod, 30);
  EXPECT_EQ(settings.reduction, 60);
  EXPECT_EQ(settings.holdTime, 100);
  EXPECT_EQ(settings.drawStep, 3);
}

TEST(SaverSettingsTest, EmptyProfileGivesDefaults) {
  const SaverSettings settings = ReadFromText("");
  ExpectTheSixDefaults(settings);
  EXPECT_EQ(settings.fileCount, 1);
  EXPECT_EQ(settings.files[0], "C:\\Program Files\\Harrowby\\Saver1\\Designs\\mirabo.vxf");
  // Entries past fileCount must be empty strings, not leftovers.
  for (int i = 1; i < kMaxDesignFiles; ++i) EXPECT_EQ(settings.files[i], "") << "entry " << i;
}

// The struct's own initial values and the defaults used by the reader must agree; this test and
// the one above hold both to the same six numbers.
TEST(SaverSettingsTest, MadeWithoutAProfileItHoldsTheSixDefaults) {
  ExpectTheSixDefaults(SaverSettings{});
}

TEST(SaverSettingsTest, WithoutAFile01ValueThePlatformsDefaultListIsTheList) {
  const std::vector<std::string> bundled = {"/designs/a.vxf", "/designs/b.vxf"};
  // Three ways for File01 to be missing: no section at all, only another section, and the right
  // section without the value.
  for (const char* text : {"", "[Config]\nHoldTime=200\n", "[Display File List]\n"}) {
    const SaverSettings settings = ReadFromText(text, bundled);
    ASSERT_EQ(settings.fileCount, 2) << text;
    EXPECT_EQ(settings.files[0], bundled[0]);
    EXPECT_EQ(settings.files[1], bundled[1]);
  }
  // A stored list wins, even one whose File01 is empty.
  const SaverSettings stored = ReadFromText("[Display File List]\nFile01=/mine.vxf\n", bundled);
  EXPECT_EQ(stored.fileCount, 1);
  EXPECT_EQ(stored.files[0], "/mine.vxf");
  EXPECT_EQ(ReadFromText("[Display File List]\nFile01=\n", bundled).files[0], "");
  // Without a default list, a missing File01 is one empty entry.
  EXPECT_EQ(ReadFromText("", {}).fileCount, 1);
  EXPECT_EQ(ReadFromText("", {}).files[0], "");
}

TEST(SaverSettingsTest, StoredValuesAreUsedWithoutRangeChecks) {
  // Out of the options page's ranges on purpose: nothing clamps them.
  const SaverSettings settings = ReadFromText(
      "[Config]\nPenSize=9\nRotation=-3\nDrawSpeed=0\nReduction=500\nHoldTime=0\nDrawStep=1\n");
  EXPECT_EQ(settings.penSize, 9);
  EXPECT_EQ(settings.rotation, -3);
  EXPECT_EQ(settings.timerPeriod, 0);
  EXPECT_EQ(settings.reduction, 500);
  EXPECT_EQ(settings.holdTime, 0);
  // The code 1 is still mapped, here to 2 stitches; only range checks are absent.
  EXPECT_EQ(settings.drawStep, 2);
}

TEST(SaverSettingsTest, TimerPeriodIsTenTimesDrawSpeed) {
  for (const auto& [speed, period] : {std::pair{1, 10}, std::pair{3, 30}, std::pair{10, 100}}) {
    const SaverSettings settings = ReadFromText("[Config]\nDrawSpeed=" + std::to_string(speed) + "\n");
    EXPECT_EQ(settings.timerPeriod, period) << "DrawSpeed " << speed;
  }
}

struct DrawStepCase {
  int code;
  int stitchesPerTick;
};

// Codes outside 0 to 3 take the nearest end: anything below gives 1, anything above gives 5, out
// to the limits of int.
TEST(MapDrawStepTest, MapsCodesToStitchesPerTick) {
  const DrawStepCase cases[] = {
      {0, 1}, {1, 2}, {2, 3}, {3, 5},  // 3 jumps to 5, not 4
      {-1, 1}, {INT_MIN, 1}, {4, 5}, {INT_MAX, 5},
  };
  for (const DrawStepCase& c : cases) EXPECT_EQ(MapDrawStep(c.code), c.stitchesPerTick) << "code " << c.code;
}

TEST(SaverSettingsTest, DrawStepIsMappedFromTheStoredCode) {
  // The stored values are texts because two of them are no valid int. 4294967295 must wrap to -1
  // and so give 1; were it capped at INT_MAX instead, it would give 5.
  const std::pair<const char*, int> cases[] = {
      {"0", 1}, {"3", 5}, {"7", 5}, {"4294967295", 1} /* wraps to -1 */, {"fast", 3} /* default code 2 */,
  };
  for (const auto& [stored, stitchesPerTick] : cases) {
    const SaverSettings settings = ReadFromText(std::string("[Config]\nDrawStep=") + stored + "\n");
    EXPECT_EQ(settings.drawStep, stitchesPerTick) << "DrawStep=" << stored;
  }
}

struct FileListCase {
  const char* label;
  std::string text;
  std::vector<std::string> expectedFiles;

  // GoogleTest finds this by argument-dependent lookup and prints the label instead of the
  // object's raw bytes.
  friend void PrintTo(const FileListCase& c, std::ostream* out) { *out << c.label; }
};

class SaverFileListTest : public testing::TestWithParam<FileListCase> {};

TEST_P(SaverFileListTest, ReadsUpToTheFirstEmptyValue) {
  const SaverSettings settings = ReadFromText(GetParam().text);
  const std::vector<std::string>& expected = GetParam().expectedFiles;
  // Has to stop the test on a mismatch: the loop indexes expected up to fileCount, so a larger
  // count would read past its end.
  ASSERT_EQ(settings.fileCount, static_cast<int>(expected.size()));
  for (int i = 0; i < kMaxDesignFiles; ++i) {
    const std::string want = i < settings.fileCount ? expected[i] : "";
    EXPECT_EQ(settings.files[i], want) << "entry " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaverFileListTest,
    testing::Values(
        // File01 counts even when it is present and empty, and File02 is still read.
        FileListCase{"File01PresentButEmpty", "[Display File List]\nFile01=\nFile02=b.vxf\n", {"", "b.vxf"}},
        FileListCase{"File01MissingTakesDefault",
                     "[Display File List]\nFile02=b.vxf\n",
                     {"C:\\Program Files\\Harrowby\\Saver1\\Designs\\mirabo.vxf", "b.vxf"}},
        FileListCase{"EmptyFile02HidesFile03", "[Display File List]\nFile01=a.vxf\nFile02=\nFile03=c.vxf\n",
                     {"a.vxf"}},
        FileListCase{"MissingFile02HidesFile03", "[Display File List]\nFile01=a.vxf\nFile03=c.vxf\n", {"a.vxf"}},
        FileListCase{"NamesIgnoreCase", "[display file list]\nfile01=a.vxf\nFILE02=b.vxf\n", {"a.vxf", "b.vxf"}},
        FileListCase{"TwentyFiles", NumberedFileList(20), NumberedFiles(20)},
        FileListCase{"File21Ignored", NumberedFileList(21), NumberedFiles(20)}),
    test::LabelName());

// Records which file list values are asked for.
class RecordingProfile : public Profile {
 public:
  // Takes the profile by value and keeps it, so a temporary from FromText can be passed straight
  // in.
  explicit RecordingProfile(IniProfile inner) : m_inner(std::move(inner)) {}
  int GetProfileInt(const std::string& section, const std::string& name, int defaultValue) override {
    return m_inner.GetProfileInt(section, name, defaultValue);
  }
  std::string GetProfileString(const std::string& section, const std::string& name,
                               const std::string& defaultValue) override {
    // Noted before the lookup, so names that are missing or empty are recorded too. Integer reads
    // pass through unrecorded.
    m_stringNames.push_back(name);
    return m_inner.GetProfileString(section, name, defaultValue);
  }
  bool WriteProfileInt(const std::string&, const std::string&, int) override { return false; }
  bool WriteProfileString(const std::string&, const std::string&, const std::string&) override { return false; }
  std::vector<std::string> m_stringNames;

 private:
  IniProfile m_inner;
};

// File21 is set in the text, so a reader without the limit would find it and ask on. Comparing the
// whole list also rules out repeated names and a different order.
TEST(SaverSettingsTest, AsksForNoValueBeyondFile20) {
  RecordingProfile profile(IniProfile::FromText(NumberedFileList(21)));
  ReadSaverSettings(profile, {});
  std::vector<std::string> expected;
  for (int n = 1; n <= kMaxDesignFiles; ++n) expected.push_back(ValueName(n));
  EXPECT_EQ(profile.m_stringNames, expected);
}

TEST(SaverSettingsTest, StopsAskingAtTheFirstEmptyValue) {
  RecordingProfile profile(IniProfile::FromText("[Display File List]\nFile01=a.vxf\nFile02=\nFile03=c.vxf\n"));
  ReadSaverSettings(profile, {});
  // File02 has to be asked for to learn that it is empty; File03, though set, must not be.
  EXPECT_EQ(profile.m_stringNames, (std::vector<std::string>{"File01", "File02"}));
}

}  // namespace
}  // namespace mirabo
