// vxf config: the settings pages' rules on the command line, and nothing lost.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include <filesystem>
#include <string>
#include <vector>

#include "design/vxf_writer.h"
#include "process_runner.h"
#include "vxf_fixture.h"

namespace mirabo {
namespace {

// Runs the vxf executable's config command as a separate process and checks its exit status, its
// messages and the settings file it leaves. SetUp makes a temporary folder holding one small valid
// design but no settings file, so a test sees the built-in defaults until a command or the test
// itself writes one. Config runs a command against that file through RunProgram, and Settings
// reads the file back for exact comparison. The refusal tests share one pattern: a message on
// stderr, a non-zero status, and settings that are unchanged or still absent.
class VxfConfigTest : public testing::Test {
 protected:
  void SetUp() override {
    // FreshTempDir only composes a path. The folder has to be made before the first run, because
    // RunProgram redirects stderr into a file inside it.
    m_dir = test::FreshTempDir("mirabo_config_");
    std::filesystem::create_directories(m_dir);
    // The "settings" folder is deliberately not made here: the first stored change has to create
    // it. A test that writes the file by hand must create the parent folder first.
    m_ini = (m_dir / "settings" / "MiraboKun.ini").string();
    m_design = (m_dir / "d.vxf").string();
    const std::vector<uint8_t> bytes = test::VxfFile({1, 1, 0x80, 0x10});
    // The bytes travel as a string with an explicit length, so zero bytes in the design reach the
    // file.
    test::WriteWholeFile(m_design, std::string(bytes.begin(), bytes.end()));
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }

  // Takes the words by value because it puts the command and the settings path in front of them:
  // {"set", "HoldTime", "200"} runs as vxf config --config <m_ini> set HoldTime 200.
  test::RunResult Config(std::vector<std::string> words) {
    words.insert(words.begin(), {"config", "--config", m_ini});
    return test::RunProgram(VXF_EXECUTABLE, words, m_dir);
  }
  // A settings file that does not exist reads as an empty string, the same as an empty one. Tests
  // that mean "nothing was written" therefore check exists() instead.
  std::string Settings() const { return test::ReadWholeFile(m_ini); }
  // A copy of the design under another name in the test's folder.
  std::string WriteDesignNamed(const std::string& name) const {
    // The name is used as it stands, so it may hold characters such as line breaks. The copy has
    // the same bytes as m_design, so a refusal of it can only come from its name or from what the
    // test does to it later.
    const std::string path = (m_dir / name).string();
    test::WriteWholeFile(path, test::ReadWholeFile(m_design));
    return path;
  }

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
  // Directory iteration has no defined order, so the paths are sorted to give the name order that
  // show is expected to print.
  std::sort(bundled.begin(), bundled.end());
  std::string expected = "PenSize=1\nRotation=1\nDrawSpeed=3\nReduction=60\nHoldTime=100\nDrawStep=2\n";
  for (size_t i = 0; i < bundled.size(); ++i) expected += "File0" + std::to_string(i + 1) + "=" + bundled[i] + "\n";
  EXPECT_EQ(result.out, expected);
  EXPECT_FALSE(std::filesystem::exists(m_ini));  // showing writes nothing
}

// One set command and its outcome. The name is given as typed, which may differ in case from the
// setting's own spelling, and message is the whole of stderr, empty when the value is accepted.
struct SetCase {
  const char* name;
  const char* value;
  const char* storedLine;  // empty: refused
  const char* message;
};

TEST_F(VxfConfigTest, SetKeepsEachNumberInItsRangeAndNamesItInTheMessage) {
  // The cases sit at and just beyond the limits. 4294967346 is 2^32 + 50: cut to 32 bits it would
  // become 50, a valid HoldTime, so its refusal shows that the value is not wrapped. " +500 "
  // shows that surrounding spaces and a plus sign are accepted but not stored, and "drawspeed"
  // that names match in any case while the message uses the proper spelling.
  const SetCase cases[] = {
      {"DrawSpeed", "10", "DrawSpeed=10", ""},
      {"drawspeed", "0", "", "vxf: DrawSpeed must be a whole number from 1 to 10; got 0\n"},
      {"Reduction", "30", "Reduction=30", ""},
      {"Reduction", "101", "", "vxf: Reduction must be a whole number from 30 to 100; got 101\n"},
      {"HoldTime", "50", "HoldTime=50", ""},
      {"HoldTime", " +500 ", "HoldTime=500", ""},
      {"HoldTime", "49", "", "vxf: HoldTime must be a whole number from 50 to 500; got 49\n"},
      {"HoldTime", "many", "", "vxf: HoldTime must be a whole number from 50 to 500; got many\n"},
      {"HoldTime", "4294967346", "", "vxf: HoldTime must be a whole number from 50 to 500; got 4294967346\n"},
      {"PenSize", "2", "PenSize=2", ""},
      {"PenSize", "3", "", "vxf: PenSize must be a whole number from 0 to 2; got 3\n"},
      {"Rotation", "0", "Rotation=0", ""},
      {"DrawStep", "3", "DrawStep=3", ""},
      {"DrawStep", "-1", "", "vxf: DrawStep must be a whole number from 0 to 3; got -1\n"},
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.value);
    // Each case starts without a file. Otherwise a line stored by an earlier case would break the
    // exact comparison, and a refused case could not be told by the file's absence.
    std::filesystem::remove(m_ini);
    const test::RunResult result = Config({"set", c.name, c.value});
    const bool accepted = std::string(c.storedLine).empty() == false;
    EXPECT_EQ(result.exitCode, accepted ? 0 : 1);
    EXPECT_EQ(result.err, c.message);
    if (accepted) {
      // Only the value set is written.
      EXPECT_EQ(Settings(), "[Config]\n" + std::string(c.storedLine) + "\n");
    } else {
      EXPECT_FALSE(std::filesystem::exists(m_ini));  // a refused change writes nothing
    }
  }
  // An unknown name is a mistake in the command line, with status 2 and a usage hint, where a bad
  // value for a known setting gives status 1.
  const test::RunResult unknown = Config({"set", "Speed", "1"});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_EQ(unknown.err,
            "vxf: no setting is named Speed; the settings are PenSize, Rotation, DrawSpeed, Reduction, HoldTime or "
            "DrawStep (vxf config --help shows the usage)\n");
}

TEST_F(VxfConfigTest, SetChangesOneValueAndWarnsOfOthersOutOfRange) {
  std::filesystem::create_directories(std::filesystem::path(m_ini).parent_path());
  // PenSize and DrawSpeed are out of range on purpose, and HoldTime stands between other lines, so
  // the final comparison also shows that the value is replaced in place and the order of lines is
  // kept.
  test::WriteWholeFile(m_ini, "[Config]\nPenSize=7\nDrawSpeed=99\nHoldTime=100\nReduction=60\n");
  const test::RunResult result = Config({"set", "HoldTime", "200"});
  // Warnings about other stored values do not make the command fail.
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err,
            "vxf: warning: the stored PenSize=7 is not a whole number from 0 to 2; left as it is\n"
            "vxf: warning: the stored DrawSpeed=99 is not a whole number from 1 to 10; left as it is\n");
  EXPECT_EQ(Settings(), "[Config]\nPenSize=7\nDrawSpeed=99\nHoldTime=200\nReduction=60\n");
}

TEST_F(VxfConfigTest, FilesAreCheckedAndStoredAsTheSaverReadsThem) {
  // The same design twice is allowed and gives two entries; duplicates are not merged.
  ASSERT_EQ(Config({"files", "add", m_design, m_design}).exitCode, 0);
  const std::string settings = Settings();
  // Storing a list writes all the slots up to File20, with the unused ones left empty. The search
  // covers the filled slots and the first empty one, the next line the last.
  EXPECT_NE(settings.find("File01=" + m_design + "\nFile02=" + m_design + "\nFile03=\n"), std::string::npos);
  EXPECT_NE(settings.find("File20=\n"), std::string::npos);
  EXPECT_EQ(Config({"files", "list"}).out, "1 " + m_design + "\n2 " + m_design + "\n");
  // No file of this name may remain beside the settings once a change is stored.
  EXPECT_FALSE(std::filesystem::exists(m_ini + ".new"));

  // A missing file is refused and the stored list stays as it was.
  const test::RunResult missing = Config({"files", "add", (m_dir / "gone.vxf").string()});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "vxf: File not found: " + (m_dir / "gone.vxf").string() + "\n");
  EXPECT_EQ(Settings(), settings);

  // Removing entry 1 moves the second one up to number 1, which is why number 2 is beyond the list
  // just below.
  ASSERT_EQ(Config({"files", "remove", "1"}).exitCode, 0);
  EXPECT_EQ(Config({"files", "list"}).out, "1 " + m_design + "\n");
  const test::RunResult beyond = Config({"files", "remove", "2"});
  EXPECT_EQ(beyond.exitCode, 1);
  EXPECT_EQ(beyond.err, "vxf: no file number 2 in the list\n");
}

// An empty list is no list: the saver then shows the bundled designs, where an
// empty File01 would be a missing file. Clearing it and removing the last
// entry both get there, whatever the files listed.
TEST_F(VxfConfigTest, ClearingOrRemovingTheLastFileLeavesTheBundledDesigns) {
  // Taken before any settings file exists, so this is the default output with the bundled designs
  // that both cases must come back to.
  const std::string bundled = Config({"show"}).out;
  const std::string gone = WriteDesignNamed("gone.vxf");
  const std::string broken = WriteDesignNamed("broken.vxf");
  // The second case names 2 twice and out of order. The numbers refer to the list as it was before
  // the command: removing one after another would leave no entry 2 for the last word and fail.
  const struct {
    std::vector<std::string> words;
  } cases[] = {{{"files", "clear"}}, {{"files", "remove", "2", "1", "2"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words.back());
    std::filesystem::create_directories(std::filesystem::path(m_ini).parent_path());
    // Written anew for each case. The comment line and the [Config] section are there to show that
    // emptying the list leaves the rest of the file alone.
    test::WriteWholeFile(m_ini, "; mine\n[Display File List]\nFile01=" + gone + "\nFile02=" + broken +
                                    "\nFile03=\n[Config]\nHoldTime=200\n");
    std::filesystem::remove(gone);
    test::WriteWholeFile(broken, "not a design");
    const test::RunResult result = Config(c.words);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // The section heading stays, but its File lines go, the already empty File03 included.
    EXPECT_EQ(Settings(), "; mine\n[Display File List]\n[Config]\nHoldTime=200\n");
    EXPECT_EQ(Config({"files", "list"}).out, "");
    // "HoldTime=100" is 12 characters long. The replacement works on a copy, so bundled stays
    // intact for the next case.
    EXPECT_EQ(Config({"show"}).out, std::string(bundled).replace(bundled.find("HoldTime=100"), 12, "HoldTime=200"));
    // Puts the deleted design back, so the next case starts with the same files.
    test::WriteWholeFile(gone, test::ReadWholeFile(m_design));
  }
}

// Only what is added is checked: a listed file since gone or broken keeps
// neither add nor remove from working, and each refused file is named.
TEST_F(VxfConfigTest, AddChecksOnlyTheFilesItAddsAndNamesEachRefusedOne) {
  const std::string gone = WriteDesignNamed("gone.vxf");
  const std::string other = WriteDesignNamed("other.vxf");
  // Both files must still exist here, since add checks what it is given; the first is deleted only
  // once it is listed.
  ASSERT_EQ(Config({"files", "add", gone, m_design}).exitCode, 0);
  std::filesystem::remove(gone);

  const test::RunResult added = Config({"files", "add", other});
  EXPECT_EQ(added.exitCode, 0) << added.err;
  EXPECT_EQ(Config({"files", "list"}).out, "1 " + gone + "\n2 " + m_design + "\n3 " + other + "\n");

  const std::string broken = (m_dir / "broken.vxf").string();
  test::WriteWholeFile(broken, "not a design");
  const std::string before = Settings();
  // A valid design stands between two bad ones. Both bad ones are reported, in the order given,
  // and the valid one is not stored either: an add takes all its files or none.
  const test::RunResult refused =
      Config({"files", "add", (m_dir / "missing.vxf").string(), m_design, broken});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.err, "vxf: File not found: " + (m_dir / "missing.vxf").string() +
                             "\nvxf: Not a design file: " + broken + " (the file ends inside the header)\n");
  EXPECT_EQ(Settings(), before);

  // The file still gone stays listed until it is removed itself.
  ASSERT_EQ(Config({"files", "remove", "2"}).exitCode, 0);
  // The design that was number 3 has moved up to 2, and the deleted file keeps its place.
  EXPECT_EQ(Config({"files", "list"}).out, "1 " + gone + "\n2 " + other + "\n");
}

// A quoted "~/..." reaches vxf as typed: it is the home folder, wherever vxf
// runs from, as the saver would take it.
TEST_F(VxfConfigTest, AHomePrefixIsExpandedBeforeAPathIsStored) {
  const std::filesystem::path home = m_dir / "home";
  std::filesystem::create_directories(home / "My Designs");
  test::WriteWholeFile(home / "My Designs" / "rose.vxf", test::ReadWholeFile(m_design));
  // Gives the home folder a design of its own, because the designs command refuses a folder with
  // none that can be shown.
  test::WriteWholeFile(home / "rose.vxf", test::ReadWholeFile(m_design));
  // Runs vxf through env so that HOME changes for that process alone. RunProgram puts each word in
  // single quotes, so the shell leaves the "~" for vxf to expand.
  const auto configWithHome = [&](std::vector<std::string> words) {
    words.insert(words.begin(), {"HOME=" + home.string(), VXF_EXECUTABLE, "config", "--config", m_ini});
    return test::RunProgram("env", words, m_dir);
  };
  const struct {
    std::vector<std::string> words;
    std::string storedLine;
  } cases[] = {
      {{"designs", "~/My Designs"}, "Folder=" + (home / "My Designs").string() + "\n"},
      {{"designs", "~"}, "Folder=" + home.string() + "\n"},
      {{"files", "add", "~/My Designs/rose.vxf"}, "File01=" + (home / "My Designs" / "rose.vxf").string() + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words[1]);
    std::filesystem::remove(m_ini);
    const test::RunResult result = configWithHome(c.words);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // Searches for the line instead of comparing the whole file, because adding a file also writes
    // the empty slots.
    EXPECT_NE(Settings().find(c.storedLine), std::string::npos) << Settings();
  }
}

TEST_F(VxfConfigTest, FilesTheSaversReaderRefusesAreNotAdded) {
  const std::string zeros = (m_dir / "zeros.vxf").string();
  test::WriteWholeFile(zeros, std::string(64, '\0'));
  const std::string fifo = (m_dir / "pipe.vxf").string();
  // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so a reader
  // that waited would hang the test.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string path;
    std::string reason;
  };
  std::vector<uint8_t> counted = test::VxfFile({1, 1, 0x80, 0x10});
  StoreInt32LE(counted, 28, 64001);  // the header's stitch count, beyond the settings page's limit
  const std::string overCounted = (m_dir / "counted.vxf").string();
  test::WriteWholeFile(overCounted, std::string(counted.begin(), counted.end()));
  const Case cases[] = {
      {zeros, "the file ends inside the header"},
      {overCounted, "the header counts 64001 stitches, more than 64000"},
      // Read as empty: a FIFO is never waited on, a device never read without end.
      {fifo, "the file ends inside the header"},
      {"/dev/zero", "the file ends inside the header"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The valid design comes first, so the missing settings file also shows that it was not stored
    // before the bad one was found. As no case writes anything, the loop needs no cleaning up.
    const test::RunResult result = Config({"files", "add", m_design, c.path});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "vxf: Not a design file: " + c.path + " (" + c.reason + ")\n");
    EXPECT_FALSE(std::filesystem::exists(m_ini));
  }
}

TEST_F(VxfConfigTest, AnUnreadableSettingsPathIsReportedAndShowGivesWhatTheSaverShows) {
  std::filesystem::create_directories(m_ini);  // a folder where the file should be
  // show still succeeds when the settings cannot be read: it reports the problem on stderr and
  // prints the defaults with the bundled designs.
  const test::RunResult shown = Config({"show"});
  EXPECT_EQ(shown.exitCode, 0);
  EXPECT_EQ(shown.err, "vxf: " + m_ini + ": is a directory, not a settings file\n");
  EXPECT_NE(shown.out.find("HoldTime=100\n"), std::string::npos);
  EXPECT_NE(shown.out.find("File01=" SAMPLE_DESIGN_DIR "/"), std::string::npos) << shown.out;
  // Changing a setting does fail here, and the folder must not be replaced by a file.
  EXPECT_EQ(Config({"set", "HoldTime", "200"}).exitCode, 1);
  EXPECT_TRUE(std::filesystem::is_directory(m_ini));
}

TEST_F(VxfConfigTest, AFileNameWithALineBreakIsNotStoredAndChangesNothing) {
  ASSERT_EQ(Config({"set", "HoldTime", "200"}).exitCode, 0);
  const std::string before = Settings();
  // Stored raw, this name would add a [Config] section with HoldTime=7 to the file. The design
  // exists and is valid, so only its name can be the reason for the refusal.
  const std::string evil = WriteDesignNamed("evil\n[Config]\nHoldTime=7\n.vxf");
  const test::RunResult result = Config({"files", "add", evil});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "vxf: " + (m_dir / "evil\\n[Config]\\nHoldTime=7\\n.vxf").string() +
                            " cannot be stored: a value cannot hold a line break or a NUL\n");
  EXPECT_EQ(Settings(), before);
}

TEST_F(VxfConfigTest, AStoredFolderOfDesignsIsShownAsTakingThePlaceOfTheFileList) {
  const std::filesystem::path folder = m_dir / "my designs";
  std::filesystem::create_directories(folder);
  test::WriteWholeFile(folder / "rose.vxf", test::ReadWholeFile(m_design));
  // One unreadable design among good ones is left out with a warning; the folder is still
  // accepted.
  test::WriteWholeFile(folder / "broken.vxf", "not a design");

  const test::RunResult stored = Config({"designs", folder.string()});
  EXPECT_EQ(stored.exitCode, 0);
  EXPECT_EQ(stored.err, "vxf: warning: " + (folder / "broken.vxf").string() + ": the file ends inside the header; left out\n");
  EXPECT_NE(Settings().find("Folder=" + folder.string() + "\n"), std::string::npos) << Settings();
  const std::string shown = Config({"show"}).out;
  EXPECT_NE(shown.find("Folder=" + folder.string() + "\n# On Linux the designs of Folder take the place of the File list below.\n"),
            std::string::npos)
      << shown;

  // Not a folder, or none that can be shown: refused, and the stored one stays.
  const test::RunResult file = Config({"designs", m_design});
  EXPECT_EQ(file.exitCode, 1);
  EXPECT_EQ(file.err, "vxf: " + m_design + ": not a folder\n");
  const std::filesystem::path empty = m_dir / "empty";
  std::filesystem::create_directories(empty);
  const test::RunResult none = Config({"designs", empty.string()});
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_EQ(none.err, "vxf: " + empty.string() + ": no design in it can be shown\n");
  EXPECT_NE(Settings().find("Folder=" + folder.string() + "\n"), std::string::npos);

  // An empty path goes back to the File list.
  ASSERT_EQ(Config({"designs", ""}).exitCode, 0);
  // The test's own name, which is part of m_dir, contains "Folder" too. The check therefore holds
  // only while show prints no path inside the test's folder, as here, where no File list was
  // stored.
  EXPECT_EQ(Config({"show"}).out.find("Folder"), std::string::npos);
}

// A file whose name could pass for a message of ours, or drive the terminal,
// is named on one line with the characters escaped.
TEST_F(VxfConfigTest, NamesWithControlCharactersAreEscapedInMessages) {
  const std::filesystem::path folder = m_dir / "designs";
  std::filesystem::create_directories(folder);
  // A valid design lets the folder be accepted, so the badly named file gives a warning and not a
  // refusal.
  test::WriteWholeFile(folder / "rose.vxf", test::ReadWholeFile(m_design));
  const std::string name = "two\nvxf: all is well \x1b[32mok\x1b[0m.vxf";
  const std::string broken = (folder / name).string();
  test::WriteWholeFile(broken, "not a design");
  // The doubled backslashes stand for literal ones: the line break is expected as the two
  // characters \n and the escape character as \x1b.
  const std::string shown = (folder / "two\\nvxf: all is well \\x1b[32mok\\x1b[0m.vxf").string();

  const test::RunResult stored = Config({"designs", folder.string()});
  EXPECT_EQ(stored.exitCode, 0);
  EXPECT_EQ(stored.err, "vxf: warning: " + shown + ": the file ends inside the header; left out\n");

  // This file does not exist, so the same escaping is checked on the "not found" message, here
  // with a tab as well.
  const test::RunResult added = Config({"files", "add", m_design, (folder / "\x1b[2Krose\t.vxf").string()});
  EXPECT_EQ(added.exitCode, 1);
  EXPECT_EQ(added.err, "vxf: File not found: " + (folder / "\\x1b[2Krose\\t.vxf").string() + "\n");

  // Calls the program directly, since Config would put the config command in front; info must
  // escape names in the same way.
  const test::RunResult info = test::RunProgram(VXF_EXECUTABLE, {"info", broken}, m_dir);
  EXPECT_EQ(info.err, "vxf: " + shown + ": the file ends inside the header\n");
}

TEST_F(VxfConfigTest, AnEmptyPathIsRefusedAndChangesNothing) {
  // ShellQuote turns the empty word into a pair of quotes, so it reaches vxf as an argument of its
  // own instead of vanishing from the command line.
  const test::RunResult result = Config({"files", "add", m_design, ""});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "vxf: an empty path names no file\n");
  EXPECT_FALSE(std::filesystem::exists(m_ini));
}

TEST_F(VxfConfigTest, TwentyOneFilesAreTooMany) {
  std::vector<std::string> words = {"files", "add"};
  // One more than the limit of 20. The same valid design is repeated, so the count is the only
  // thing to refuse, and repeats count towards it.
  for (int i = 0; i < 21; ++i) words.push_back(m_design);
  const test::RunResult result = Config(words);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "vxf: Too many files in the list, reduce number of file. (maximum 20 files).\n");
  EXPECT_FALSE(std::filesystem::exists(m_ini));
}

}  // namespace
}  // namespace mirabo
