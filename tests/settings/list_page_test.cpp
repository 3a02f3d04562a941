#include "settings/list_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/headless/memory_input_file.h"
#include "design/vxf_writer.h"
#include "settings/fake_page.h"

namespace mirabo {
namespace {

// A header announcing the given counts (the page reads nothing else).
std::vector<uint8_t> Header(int32_t colors, int32_t stitches) {
  std::vector<uint8_t> bytes(32, 0);
  StoreInt32LE(bytes, 24, colors);
  StoreInt32LE(bytes, 28, stitches);
  return bytes;
}

class ListPageTest : public testing::Test {
 protected:
  void SetUp() override {
    m_files.Add("ok.vxf", Header(5, 2000));
    m_files.Add("ok2.vxf", Header(72, 64000));
    m_files.Add("colors.vxf", Header(80, 100));
    m_files.Add("stitches.vxf", Header(3, 70000));
    m_files.Add("both.vxf", Header(73, 64001));
    m_files.Add("short.vxf", std::vector<uint8_t>(31, 0));
  }
  void List(std::vector<std::string> items) { m_controls.items = std::move(items); }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& m : m_site.messages) texts.push_back(m.text);
    return texts;
  }

  test::FakeDialogControls m_controls;
  test::FakePageSite m_site;
  MemoryFileOpener m_files;
  CListPage m_page{m_controls, m_site, m_files};
};

TEST_F(ListPageTest, ShowsTheHostsListUpToItsFirstGap) {
  m_page.m_strDesignFiles[0] = "a.vxf";
  m_page.m_strDesignFiles[1] = "b.vxf";
  m_page.m_strDesignFiles[3] = "after-the-gap.vxf";
  EXPECT_TRUE(m_page.OnInitDialog());
  EXPECT_EQ(m_controls.items, (std::vector<std::string>{"a.vxf", "b.vxf"}));
  EXPECT_EQ(m_controls.extent, 700);

  // A successful apply stores what is shown and empties the rest.
  m_files.Add("a.vxf", Header(1, 1));
  m_files.Add("b.vxf", Header(1, 1));
  ASSERT_TRUE(m_page.OnApply());
  EXPECT_EQ(m_page.m_strDesignFiles[1], "b.vxf");
  EXPECT_EQ(m_page.m_strDesignFiles[3], "");
}

struct ApplyCase {
  const char* label;
  std::vector<std::string> items;
  std::vector<std::string> messages;  // empty: accepted
};

TEST_F(ListPageTest, ApplyRefusesWhatTheSaverCannotShow) {
  const ApplyCase cases[] = {
      {"empty", {}, {"No files were in the list."}},
      {"21 entries",
       std::vector<std::string>(21, "ok.vxf"),
       {"Too many files in the list, reduce number of file. (maximum 20 files)."}},
      {"20 entries", std::vector<std::string>(20, "ok.vxf"), {}},
      {"at both limits", {"ok2.vxf"}, {}},
      {"the same file twice", {"ok.vxf", "ok.vxf"}, {}},
      {"missing", {"ok.vxf", "gone.vxf"}, {"File not found.\n\ngone.vxf"}},
      {"over the colour limit before a missing file", {"colors.vxf", "gone.vxf"}, {"File not found.\n\ngone.vxf"}},
      {"colours are reported before stitches",
       {"stitches.vxf", "colors.vxf", "both.vxf"},
       {"Could not process the file because it contains too many color changes. (Maximum 72)\n"
        "colors.vxf\nboth.vxf\n"}},
      {"stitches alone",
       {"ok.vxf", "stitches.vxf"},
       {"Could not read the file because it contains too many stitches. (maximum 64,000 stitches)\n"
        "stitches.vxf\n"}},
      {"too short to hold the counts", {"short.vxf"}, {"Not a design file.\n\nshort.vxf"}},
  };
  for (const ApplyCase& c : cases) {
    SCOPED_TRACE(c.label);
    m_site.messages.clear();
    m_site.modified.clear();
    m_page.m_strDesignFiles.fill("");
    m_page.m_strDesignFiles[0] = "previous.vxf";
    List(c.items);

    const bool accepted = m_page.OnApply();

    EXPECT_EQ(accepted, c.messages.empty());
    EXPECT_EQ(Texts(), c.messages);
    for (const auto& m : m_site.messages) EXPECT_EQ(m.icon, MessageIcon::kError);
    if (accepted) {
      for (size_t i = 0; i < c.items.size(); ++i) EXPECT_EQ(m_page.m_strDesignFiles[i], c.items[i]);
      EXPECT_TRUE(m_site.modified.empty());
    } else {
      // Nothing is taken and the page reports itself unchanged.
      EXPECT_EQ(m_page.m_strDesignFiles[0], "previous.vxf");
      EXPECT_EQ(m_site.modified, std::vector<bool>{false});
    }
    EXPECT_EQ(m_controls.items, c.items);  // the list stays for the user to correct
  }
}

TEST_F(ListPageTest, AddTakesEveryChosenFileAndAlwaysMarksModified) {
  List({"ok.vxf"});
  m_site.dialogResult = FileDialogResult::kOk;
  m_site.chosen = {"C:\\d\\a.vxf", "C:\\d\\ok.vxf", "C:\\d\\a.vxf"};
  m_page.OnAdd();
  EXPECT_EQ(m_controls.items, (std::vector<std::string>{"ok.vxf", "C:\\d\\a.vxf", "C:\\d\\ok.vxf", "C:\\d\\a.vxf"}));
  EXPECT_EQ(m_site.lastFilter, "VXF Files (*.vxf)|*.vxf|All Files (*.*)|*.*||");

  m_site.dialogResult = FileDialogResult::kCancel;
  m_page.OnAdd();
  EXPECT_EQ(m_controls.items.size(), 4u);
  EXPECT_TRUE(m_site.messages.empty());

  m_site.dialogResult = FileDialogResult::kError;
  m_page.OnAdd();
  ASSERT_EQ(m_site.messages.size(), 1u);
  EXPECT_EQ(m_site.messages[0].text, "You choose too many files, then over memory limits.");
  EXPECT_EQ(m_site.messages[0].caption, "Error");
  EXPECT_EQ(m_site.messages[0].icon, MessageIcon::kNone);
  EXPECT_EQ(m_site.modified, (std::vector<bool>{true, true, true}));
}

TEST_F(ListPageTest, DeleteRemovesEverySelectedItemWhereverItStands) {
  List({"a", "b", "c", "d", "e"});
  m_controls.selected = {0, 2, 4};
  m_page.OnDelete();
  EXPECT_EQ(m_controls.items, (std::vector<std::string>{"b", "d"}));
  EXPECT_EQ(m_site.modified, std::vector<bool>{true});

  m_page.OnDelete();  // nothing selected still marks the page
  EXPECT_EQ(m_controls.items.size(), 2u);
  EXPECT_EQ(m_site.modified, (std::vector<bool>{true, true}));
}

TEST_F(ListPageTest, MoreThanAHundredSelectedAreDeletedInRounds) {
  std::vector<std::string> items;
  for (int i = 0; i < 250; ++i) items.push_back("f" + std::to_string(i));
  List(items);
  for (int i = 0; i < 250; ++i) {
    if (i != 7) m_controls.selected.insert(i);
  }
  m_page.OnDelete();
  EXPECT_EQ(m_controls.items, std::vector<std::string>{"f7"});
  EXPECT_LE(m_controls.largestFetch, 100);  // the index buffer is never overrun
}

TEST_F(ListPageTest, DeleteAllEmptiesTheList) {
  List({"a", "b"});
  m_page.OnDeleteAll();
  EXPECT_TRUE(m_controls.items.empty());
  EXPECT_EQ(m_site.modified, std::vector<bool>{true});
}

}  // namespace
}  // namespace mirabo
