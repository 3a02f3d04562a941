/*
 * Checks how the folder of bundled designs is found and its files listed, using real files under a
 * temporary root. Candidate folders are derived from the program's path, the first one holding a
 * design is picked, and its designs are listed by name up to a limit.
 */
#include "backends/posix/bundled_designs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace mirabo {
namespace {

namespace fs = std::filesystem;

class BundledDesignsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The running test's name is part of the path, so tests of this fixture do not share a folder.
    m_root = fs::temp_directory_path() /
             ("mirabo-bundled-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what a run that never reached TearDown may have left.
    fs::remove_all(m_root);
    fs::create_directories(m_root);
  }
  void TearDown() override { fs::remove_all(m_root); }

  std::string Touch(const std::string& relative, const std::string& text = "x") {
    const fs::path path = m_root / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
    return path.string();
  }

  fs::path m_root;
};

TEST_F(BundledDesignsTest, AnInstalledProgramFindsTheDesignsBesideIt) {
  const std::string program = Touch("prefix/bin/mirabokun");
  const std::string design = Touch("prefix/share/mirabokun/designs/rose.vxf");
  const std::vector<std::string> candidates = BundledDesignDirCandidates(program);
  ASSERT_GE(candidates.size(), 2u);
  EXPECT_EQ(fs::path(candidates[0]), m_root / "prefix/share/mirabokun/designs");
  EXPECT_EQ(FindBundledDesignDir(candidates), candidates[0]);
}

TEST_F(BundledDesignsTest, TheFirstFolderHoldingADesignIsTaken) {
  Touch("empty/readme.txt");
  Touch("later/b.vxf");
  // One folder that does not exist and one without a design come first, so both must be passed
  // over to reach index 2.
  const std::vector<std::string> candidates = {(m_root / "missing").string(), (m_root / "empty").string(),
                                               (m_root / "later").string()};
  EXPECT_EQ(FindBundledDesignDir(candidates), candidates[2]);
  EXPECT_EQ(FindBundledDesignDir({(m_root / "missing").string()}), "");
}

TEST_F(BundledDesignsTest, DesignsAreListedInNameOrderUpToTheLimit) {
  // Created out of name order, so the sorted list cannot come from the order of creation.
  const std::string c = Touch("d/c.vxf");
  const std::string a = Touch("d/a.vxf");
  const std::string b = Touch("d/b.vxf");
  Touch("d/notes.txt");
  // A folder with a design's extension must not be listed.
  fs::create_directories(m_root / "d/folder.vxf");
  EXPECT_EQ(ListDesigns((m_root / "d").string(), 20), (std::vector<std::string>{a, b, c}));
  // The limit applies after sorting: c, though created first, is the one dropped.
  EXPECT_EQ(ListDesigns((m_root / "d").string(), 2), (std::vector<std::string>{a, b}));
}

}  // namespace
}  // namespace mirabo
