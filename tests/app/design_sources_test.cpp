/*
 * Tests how sources, folders or single files, become the run's list of designs, and how that list
 * and the options override a profile. Tests on the content and order of folders write real files
 * into a temporary directory; those on large folders use CountingFolder, which keeps its files in
 * memory and counts the openings. Choices from more than twenty designs depend on the random
 * generator, so the tests that compare draws seed it first.
 */
#include "app/design_sources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/saver_options.h"
#include "backends/headless/memory_input_file.h"
#include "backends/posix/ini_profile.h"
#include "backends/posix/std_file_opener.h"
#include "process_runner.h"
#include "saver/saver_settings.h"
#include "vxf_fixture.h"

namespace mirabo {
namespace {

namespace fs = std::filesystem;

// Each test gets its own empty directory and its own generator. The designs are real files read
// through StdFileOpener, and the helpers return full paths in the form the results are compared
// with.
class DesignSourcesTest : public testing::Test {
 protected:
  void SetUp() override {
    m_dir = test::FreshTempDir("mirabo_sources_");
    fs::create_directories(m_dir);
  }
  // Runs after a failed ASSERT too, so a test that stops early still leaves no directory behind.
  void TearDown() override { fs::remove_all(m_dir); }

  // Writes a small file that is accepted as a design, creating the folders above it as needed.
  std::string Design(const std::string& relative) {
    const fs::path path = m_dir / relative;
    fs::create_directories(path.parent_path());
    const std::vector<uint8_t> bytes = test::VxfFile({1, 1, 2, 2, 0x80, 0x10});
    test::WriteWholeFile(path, std::string(bytes.begin(), bytes.end()));
    return path.string();
  }
  // Twelve bytes end before the header does, which is the reason the refusals quote for such a
  // file.
  std::string Broken(const std::string& relative) {
    const fs::path path = m_dir / relative;
    fs::create_directories(path.parent_path());
    test::WriteWholeFile(path, "not a design");
    return path.string();
  }
  std::string Folder(const std::string& relative) const { return (m_dir / relative).string(); }

  fs::path m_dir;
  StdFileOpener m_files;
  RandomGenerator m_random;
};

TEST_F(DesignSourcesTest, AFoldersDesignsInNameOrderWithoutRegardToCaseAndTheRefusedNamedOnce) {
  // In byte order "B.vxf" would stand before "a.VXF". The expected order a, B, c shows that case
  // is ignored in sorting, and a.VXF being taken shows that it is ignored in the ending as well.
  const std::string b = Design("d/B.vxf");
  const std::string a = Design("d/a.VXF");
  const std::string c = Design("d/c.vxf");
  const std::string broken = Broken("d/broken.vxf");
  test::WriteWholeFile(m_dir / "d/notes.txt", "x");
  Design("d/inner/deeper.vxf");  // only files directly in the folder
  const std::string single = Design("e.vxf");

  const ChosenDesigns chosen = ChooseDesigns({Folder("d"), single}, m_files, m_random);
  EXPECT_EQ(chosen.designs, (std::vector<std::string>{a, b, c, single}));
  // notes.txt is in neither list: another ending is passed over silently, while a file with the
  // right ending that cannot be read is named with its reason.
  EXPECT_EQ(chosen.refused, (std::vector<std::string>{broken + ": the file ends inside the header"}));
}

TEST_F(DesignSourcesTest, UpToTwentyAreAllTakenInNameOrderWithoutADrawAndOneMoreMakesItRandom) {
  const struct {
    int count;
    bool takesAll;
  } cases[] = {{19, true}, {20, true}, {21, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " designs");
    const std::string folder = "n" + std::to_string(c.count);
    std::vector<std::string> all;
    // Counting from 100 gives every name three digits, so the order of creation is also the name
    // order. The comparison with `all` and std::includes below both rely on that.
    for (int i = 0; i < c.count; ++i) all.push_back(Design(folder + "/d" + std::to_string(100 + i) + ".vxf"));
    m_random.Seed(7);
    RandomGenerator untouched;
    untouched.Seed(7);

    const ChosenDesigns chosen = ChooseDesigns({Folder(folder)}, m_files, m_random);
    // The generator's next value tells whether ChooseDesigns drew any.
    const bool drew = m_random.Rand() != untouched.Rand();
    if (c.takesAll) {
      EXPECT_EQ(chosen.designs, all);
      EXPECT_FALSE(drew);
    } else {
      ASSERT_EQ(chosen.designs.size(), 20u);
      // std::includes needs both ranges sorted and matches element for element. As `all` holds no
      // name twice, a repeated choice would fail here as well as a foreign one.
      EXPECT_TRUE(std::includes(all.begin(), all.end(), chosen.designs.begin(), chosen.designs.end()))
          << "distinct designs of the folder, in name order";
      EXPECT_TRUE(drew);
    }
  }
}

TEST_F(DesignSourcesTest, FromMoreThanTwentyTwentyAreTakenAtRandomWithTheRunsGenerator) {
  std::vector<std::string> all;
  for (int i = 0; i < 45; ++i) all.push_back(Design("many/d" + std::to_string(100 + i) + ".vxf"));
  std::set<std::vector<std::string>> choices;
  // Seed 1 comes twice. Its second choice must equal the first and so adds nothing to the set,
  // which leaves three choices from four runs.
  for (const uint32_t seed : {1u, 2u, 3u, 1u}) {
    m_random.Seed(seed);
    const ChosenDesigns chosen = ChooseDesigns({Folder("many")}, m_files, m_random);
    ASSERT_EQ(chosen.designs.size(), 20u);
    EXPECT_TRUE(std::is_sorted(chosen.designs.begin(), chosen.designs.end()));
    EXPECT_EQ(std::set<std::string>(chosen.designs.begin(), chosen.designs.end()).size(), 20u) << "all distinct";
    for (const std::string& design : chosen.designs) {
      EXPECT_NE(std::find(all.begin(), all.end(), design), all.end());
    }
    choices.insert(chosen.designs);
  }
  EXPECT_EQ(choices.size(), 3u) << "each seed its own twenty; the same seed the same";
}

TEST_F(DesignSourcesTest, SourcesWithoutAUsableDesignAreTheListForStartUpToReport) {
  Broken("only-broken/x.vxf");
  fs::create_directories(m_dir / "empty");
  // Each source fails in its own way: a folder with only a refused file, a folder with nothing in
  // it and a path that does not exist. In each case the source itself comes back as the single
  // entry.
  for (const std::string& source : {Folder("only-broken"), Folder("empty"), Folder("missing.vxf")}) {
    SCOPED_TRACE(source);
    EXPECT_EQ(ChooseDesigns({source}, m_files, m_random).designs, std::vector<std::string>{source});
  }
}

// A folder held in memory that counts every file it opens: the designs of a
// large folder that are not taken must not be read.
class CountingFolder : public MemoryFileOpener {
 public:
  static constexpr const char* kFolder = "big";
  // `count` designs, big/d0000.vxf on; those in `broken` are not designs.
  CountingFolder(int count, const std::set<int>& broken) {
    for (int i = 0; i < count; ++i) {
      m_names.push_back(Name(i));
      // Eight zero bytes are shorter than the header, so a broken file is refused only once it has
      // been opened; its name in the listing looks like the others.
      Add(Name(i), broken.count(i) != 0 ? std::vector<uint8_t>(8, 0) : test::VxfFile({1, 1, 0x80, 0x10}));
    }
  }
  // Four padded digits keep name order equal to number order: 7 gives big/d0007.vxf and 123 gives
  // big/d0123.vxf. A test below also reads the number back from this fixed position.
  static std::string Name(int i) {
    char name[32];
    std::snprintf(name, sizeof name, "%s/d%04d.vxf", kFolder, i);
    return name;
  }
  std::unique_ptr<InputFile> OpenForReading(const std::string& path) override {
    // Counted before the base class is asked, so an opening that failed would count as well.
    ++opened[path];
    return MemoryFileOpener::OpenForReading(path);
  }
  // Hands out the names without touching `opened`, so listing a folder does not count as reading
  // its files. For another path it gives false and leaves `designs` alone.
  bool ListDesignFolder(const std::string& path, std::vector<std::string>& designs) override {
    if (path != kFolder) return false;
    designs = m_names;
    return true;
  }
  // The size is the number of different files opened; each value is how often that file was
  // opened.
  std::map<std::string, int> opened;

 private:
  std::vector<std::string> m_names;
};

TEST_F(DesignSourcesTest, FromALargeFolderOnlyTheTwentyTakenAreOpened) {
  CountingFolder folder(5000, {});
  m_random.Seed(11);
  const ChosenDesigns chosen = ChooseDesigns({CountingFolder::kFolder}, folder, m_random);
  ASSERT_EQ(chosen.designs.size(), 20u);
  EXPECT_TRUE(chosen.refused.empty());
  // Checked before the loop below, because operator[] would add an entry for a design that was
  // never opened and so change the size. Twenty entries and a count of 1 for each design mean that
  // nothing else was opened.
  EXPECT_EQ(folder.opened.size(), 20u);
  for (const std::string& design : chosen.designs) EXPECT_EQ(folder.opened[design], 1) << design;
}

TEST_F(DesignSourcesTest, ARefusedDrawIsReplacedByAnotherAndTheOthersStay) {
  CountingFolder sound(300, {});
  m_random.Seed(5);
  const std::vector<std::string> first = ChooseDesigns({CountingFolder::kFolder}, sound, m_random).designs;
  ASSERT_EQ(first.size(), 20u);

  // The same seed draws the same names; the one now broken gives way to one
  // more draw.
  const std::string brokenName = first[7];
  // The last eight characters are the four digits and ".vxf", so big/d0123.vxf gives "0123" and
  // stoi makes 123 of it, the index to break.
  CountingFolder withBroken(300, {std::stoi(brokenName.substr(brokenName.size() - 8, 4))});
  m_random.Seed(5);
  const ChosenDesigns chosen = ChooseDesigns({CountingFolder::kFolder}, withBroken, m_random);
  EXPECT_EQ(chosen.refused, std::vector<std::string>{brokenName + ": the file ends inside the header"});
  ASSERT_EQ(chosen.designs.size(), 20u);
  EXPECT_TRUE(std::is_sorted(chosen.designs.begin(), chosen.designs.end()));
  std::vector<std::string> kept;
  std::set_intersection(first.begin(), first.end(), chosen.designs.begin(), chosen.designs.end(),
                        std::back_inserter(kept));
  // The twentieth design is the replacement, which cannot be in `first`: the nineteen sound ones
  // from there are already taken.
  EXPECT_EQ(kept.size(), 19u) << "all but the broken one";
  EXPECT_EQ(std::count(chosen.designs.begin(), chosen.designs.end(), brokenName), 0);
  // Twenty files for the first draw, the broken one among them, and one for its replacement.
  EXPECT_EQ(withBroken.opened.size(), 21u);
}

TEST_F(DesignSourcesTest, ALargeFolderOfOnlyRefusedFilesIsReadOnceThroughAndReported) {
  std::set<int> all;
  for (int i = 0; i < 60; ++i) all.insert(i);
  CountingFolder folder(60, all);
  // The generator needs no seed here: whatever the order of the draws, all 60 files are refused
  // and the folder's own name is what remains.
  const ChosenDesigns chosen = ChooseDesigns({CountingFolder::kFolder}, folder, m_random);
  EXPECT_EQ(chosen.designs, std::vector<std::string>{CountingFolder::kFolder});
  EXPECT_EQ(chosen.refused.size(), 60u);
  EXPECT_EQ(std::set<std::string>(chosen.refused.begin(), chosen.refused.end()).size(), 60u) << "each named once";
  EXPECT_EQ(folder.opened.size(), 60u);
  for (const auto& [path, times] : folder.opened) EXPECT_EQ(times, 1) << path;
}

TEST_F(DesignSourcesTest, AFolderThatRunsOutBeforeTwentyGivesWhatItHas) {
  // 25 names, 10 of them broken: every name is drawn and the 15 designs kept.
  std::set<int> broken;
  // Adds 0, 1, 5, 6, 10, 11, 15, 16, 20 and 21, ten in all, and leaves fifteen sound names spread
  // over the folder.
  for (int i = 0; i < 25; i += 5) broken.insert({i, i + 1});
  CountingFolder folder(25, broken);
  const ChosenDesigns chosen = ChooseDesigns({CountingFolder::kFolder}, folder, m_random);
  std::vector<std::string> sound;
  for (int i = 0; i < 25; ++i) {
    if (broken.count(i) == 0) sound.push_back(CountingFolder::Name(i));
  }
  EXPECT_EQ(chosen.designs, sound);
  EXPECT_EQ(chosen.refused.size(), 10u);
}

TEST_F(DesignSourcesTest, OptionsOverrideTheStoredSettingsAndDesignsForThisRunOnly) {
  const std::string folder = Folder("stored");
  const std::string design = Design("stored/s.vxf");
  const std::string given = Design("given.vxf");
  // The text ends inside [Display File List], so the Folder line appended further down falls into
  // that section.
  const std::string text = "[Config]\nHoldTime=100\n[Display File List]\nFile01=/old/a.vxf\nFile02=/old/b.vxf\n";

  // The File list stands without a folder or --designs.
  IniProfile plain = IniProfile::FromText(text);
  EXPECT_TRUE(ApplySaverOptions({}, plain, m_files, m_random).empty());
  // Both stored paths count although neither file exists: reading the settings does not look for
  // the files.
  EXPECT_EQ(ReadSaverSettings(plain, {}).fileCount, 2);

  // A stored folder takes its place; --designs takes the folder's.
  IniProfile withFolder = IniProfile::FromText(text + "Folder=" + folder + "\n");
  ApplySaverOptions({}, withFolder, m_files, m_random);
  SaverSettings settings = ReadSaverSettings(withFolder, {});
  // One file instead of two: the folder's design replaces the whole stored list, so the old File02
  // must not be left behind it.
  ASSERT_EQ(settings.fileCount, 1);
  EXPECT_EQ(settings.files[0], design);

  SaverOptions options;
  options.settings = {{kHoldTime, 400}, {kPenSize, 2}};
  options.designs = {given};
  // Applied to the profile that already holds the folder's design, so the given design has to
  // replace that one as well.
  ApplySaverOptions(options, withFolder, m_files, m_random);
  settings = ReadSaverSettings(withFolder, {});
  ASSERT_EQ(settings.fileCount, 1);
  EXPECT_EQ(settings.files[0], given);
  EXPECT_EQ(settings.holdTime, 400);
  EXPECT_EQ(settings.penSize, 2);
  EXPECT_EQ(withFolder.Find(kFileListSection, kDesignFolderValue) != nullptr, true) << "the folder stays stored";
}

}  // namespace
}  // namespace mirabo
