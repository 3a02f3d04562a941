// The design list the Windows saver takes while the settings hold none.
#include "backends/win32/installed_designs.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace mirabo {
namespace {

constexpr char kDefault[] = "C:\\Program Files\\Harrowby\\Saver1\\Designs\\mirabo.vxf";
constexpr char kFolder[] = "C:\\Program Files\\Harrowby\\Saver1\\Designs";

// Folders and the designs listed in them; any other folder cannot be listed.
class ListedFolders : public FileOpener {
 public:
  // Opening fails for every path, so the expected lists rest on names and folder listings alone.
  std::unique_ptr<InputFile> OpenForReading(const std::string&) override { return nullptr; }
  bool ListDesignFolder(const std::string& path, std::vector<std::string>& designs) override {
    const auto found = folders.find(path);
    // A folder missing from the map fails with `designs` untouched, unlike one mapped to an empty
    // list, which succeeds.
    if (found == folders.end()) return false;
    designs = found->second;
    return true;
  }
  std::map<std::string, std::vector<std::string>> folders;
};

std::string InFolder(const std::string& name) { return std::string(kFolder) + "\\" + name; }

// The folder comes without its closing separator, even at a drive's root, and a bare file name
// gives an empty one.
TEST(InstalledDesignsTest, FolderOfAWindowsPath) {
  EXPECT_EQ(FolderOf(kDefault), kFolder);
  EXPECT_EQ(FolderOf("C:\\a.vxf"), "C:");
  EXPECT_EQ(FolderOf("a.vxf"), "");
}

struct InstalledCase {
  const char* label;
  bool listed;
  std::vector<std::string> inFolder;
  std::vector<std::string> expected;
};

TEST(InstalledDesignsTest, TheFoldersDesignsWithoutTheDefaultsCopy) {
  // mirabokun.vxf must stay although it begins like the default's name: only the whole name
  // counts.
  const std::vector<std::string> five = {InFolder("butterfly.vxf"), InFolder("flower.vxf"),
                                         InFolder("mirabokun.vxf"), InFolder("rosette.vxf"),
                                         InFolder("sailboat.vxf")};
  std::vector<std::string> withDefault = five;
  // In upper case, so a comparison that minds case would wrongly keep it; index 2 puts it between
  // flower and mirabokun.
  withDefault.insert(withDefault.begin() + 2, InFolder("MIRABO.VXF"));
  std::vector<std::string> many;
  // 'a' to 'y' makes 25 names; the limit of 20 passed below leaves a.vxf to t.vxf.
  for (char c = 'a'; c <= 'y'; ++c) many.push_back(InFolder(std::string(1, c) + ".vxf"));
  const std::vector<std::string> firstTwenty(many.begin(), many.begin() + 20);
  // When the default is the only design listed, the result is the default itself, not an empty
  // list.
  const InstalledCase cases[] = {
      {"the installed designs without the default's copy of the lettering", true, withDefault, five},
      {"the default design alone", true, {InFolder("mirabo.vxf")}, {kDefault}},
      {"the first twenty of more", true, many, firstTwenty},
      {"an empty folder", true, {}, {}},
      {"no folder", false, {}, {}},
  };
  for (const InstalledCase& c : cases) {
    SCOPED_TRACE(c.label);
    ListedFolders files;
    if (c.listed) files.folders[kFolder] = c.inFolder;
    EXPECT_EQ(InstalledDesigns(files, kDefault, 20), c.expected);
  }
}

}  // namespace
}  // namespace mirabo
