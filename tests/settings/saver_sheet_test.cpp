// The sheet's part: the pages' values from the profile and back, and only
// after an apply that every shown page accepted.
#include "settings/saver_sheet.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "backends/headless/memory_input_file.h"
#include "backends/posix/ini_profile.h"
#include "settings/fake_page.h"
#include "vxf_fixture.h"

namespace mirabo {
namespace {

// An INI profile that refuses to store the values named in `refused`.
class RefusingProfile : public IniProfile {
 public:
  // A refused name returns false before the base class is reached, so the value already in the
  // profile stays as it was. Only the name is compared, not the section.
  bool WriteProfileInt(const std::string& section, const std::string& name, int value) override {
    return refused.count(name) == 0 && IniProfile::WriteProfileInt(section, name, value);
  }
  bool WriteProfileString(const std::string& section, const std::string& name, const std::string& value) override {
    return refused.count(name) == 0 && IniProfile::WriteProfileString(section, name, value);
  }
  std::set<std::string> refused;
};

// The fixture wires one sheet to a profile, in-memory designs and a set of fake controls and a
// fake site for each page. Tests load an INI text, act on the controls, call the sheet's page
// events in the order a dialog would, then read the profile and the sites.
class SaverSheetTest : public testing::Test {
 protected:
  void SetUp() override {
    m_files.Add("a.vxf", test::VxfFile({1, 1, 0x80, 0x10}));
    m_files.Add("b.vxf", test::VxfFile({1, 1, 0x80, 0x10}));
  }
  void Load(const std::string& ini, const std::vector<std::string>& defaultDesigns = {}) {
    // Assigns just the IniProfile part: m_profile remains the object the sheet was built with, and
    // its refused names are left alone.
    static_cast<IniProfile&>(m_profile) = IniProfile::FromText(ini);
    m_sheet.LoadFromProfile(defaultDesigns);
  }
  // Tells a value that was never written, "(missing)", from one stored as an empty string.
  std::string Stored(const char* section, const char* name) {
    const std::string* value = m_profile.Find(section, name);
    return value != nullptr ? *value : "(missing)";
  }

  RefusingProfile m_profile;
  MemoryFileOpener m_files;
  test::FakeDialogControls m_listControls;
  test::FakeDialogControls m_optionControls;
  test::FakePageSite m_listSite;
  test::FakePageSite m_optionSite;
  // Declared last because members are constructed in order of declaration and this one is built
  // from those above.
  CSaverSheet m_sheet{m_profile, m_files, {m_listControls, m_listSite}, {m_optionControls, m_optionSite}};
};

TEST_F(SaverSheetTest, LoadsTheListWithItsGapAndTheSixNumbersOrTheirDefaults) {
  // FileNN lands at index NN - 1, so File20 fills the last slot, 19. The names need no file behind
  // them at this point: c.vxf and t.vxf are not among the designs added in SetUp.
  Load("[Config]\nRotation=3\nHoldTime=250\nDrawStep=0\n"
       "[Display File List]\nFile01=a.vxf\nFile02=\nFile03=c.vxf\nFile20=t.vxf\n");
  const auto& files = m_sheet.m_listPage.m_strDesignFiles;
  EXPECT_EQ(files[0], "a.vxf");
  EXPECT_EQ(files[1], "");
  EXPECT_EQ(files[2], "c.vxf");
  EXPECT_EQ(files[3], "");  // missing values are empty, without the saver's default path
  EXPECT_EQ(files[19], "t.vxf");
  const COptionPage& options = m_sheet.m_optionPage;
  EXPECT_EQ(options.m_nRotate, 3);
  EXPECT_EQ(options.m_nInterval, 250);
  // A stored 0 is kept and not taken for a missing value, whose default would be 2. The profile
  // calls this number DrawStep, while DrawSpeed goes with m_nUnitTime.
  EXPECT_EQ(options.m_nSpeed, 0);
  // Missing: the saver's defaults.
  EXPECT_EQ(options.m_nThickness, 1);
  EXPECT_EQ(options.m_nUnitTime, 3);
  EXPECT_EQ(options.m_nSize, 60);
}

TEST_F(SaverSheetTest, AnAcceptedApplyStoresAllTwentyFilesAndTheSixNumbers) {
  // The entries leave a gap at File03 and File04, and File05 holds an old name that must not
  // survive in its slot after the apply.
  Load("[Display File List]\nFile01=a.vxf\nFile02=b.vxf\nFile05=stale.vxf\n");
  ASSERT_TRUE(m_sheet.OnInitPage(CSaverSheet::kListPage));
  ASSERT_TRUE(m_sheet.OnInitPage(CSaverSheet::kOptionPage));
  ASSERT_TRUE(m_optionControls.IsChecked(IDC_ROTATE_SMALL));  // the default, 1
  // The old choice is cleared by hand before the new one is set; the full one is stored as
  // Rotation 3.
  m_optionControls.SetChecked(IDC_ROTATE_SMALL, false);
  m_optionControls.SetChecked(IDC_ROTATE_FULL, true);
  m_optionControls.SetText(IDC_INTERVAL, "480");
  // Leaving the options page checks its numbers, which has to happen before either page applies.
  ASSERT_TRUE(m_sheet.OnKillActive(CSaverSheet::kOptionPage));

  ASSERT_TRUE(m_sheet.OnApply(CSaverSheet::kListPage));
  EXPECT_EQ(Stored("Config", "HoldTime"), "(missing)") << "stored before the last shown page accepted";
  ASSERT_TRUE(m_sheet.OnApply(CSaverSheet::kOptionPage));

  EXPECT_EQ(Stored("Display File List", "File01"), "a.vxf");
  EXPECT_EQ(Stored("Display File List", "File02"), "b.vxf");
  EXPECT_EQ(Stored("Display File List", "File05"), "");  // the list is contiguous again
  // Slots past the end of the list are written as empty strings, not skipped, so no old name can
  // linger there.
  EXPECT_EQ(Stored("Display File List", "File20"), "");
  EXPECT_EQ(Stored("Config", "PenSize"), "1");
  EXPECT_EQ(Stored("Config", "Rotation"), "3");
  EXPECT_EQ(Stored("Config", "DrawSpeed"), "3");
  EXPECT_EQ(Stored("Config", "Reduction"), "60");
  EXPECT_EQ(Stored("Config", "HoldTime"), "480");
  EXPECT_EQ(Stored("Config", "DrawStep"), "2");
  // Both pages are unchanged now, so the sheet can disable Apply.
  EXPECT_EQ(m_listSite.modified.back(), false);
  EXPECT_EQ(m_optionSite.modified.back(), false);
}

TEST_F(SaverSheetTest, WithoutAStoredListTheSheetStartsFromTheDefaultListAndStoresIt) {
  // The profile has a Config section but no file list, and it is the missing list alone that lets
  // the defaults in.
  Load("[Config]\nRotation=2\n", {"a.vxf", "b.vxf"});
  ASSERT_TRUE(m_sheet.OnInitPage(CSaverSheet::kListPage));
  ASSERT_TRUE(m_sheet.OnInitPage(CSaverSheet::kOptionPage));
  EXPECT_EQ(m_listControls.items, (std::vector<std::string>{"a.vxf", "b.vxf"}));
  m_optionControls.SetText(IDC_INTERVAL, "480");
  ASSERT_TRUE(m_sheet.OnKillActive(CSaverSheet::kOptionPage));
  ASSERT_TRUE(m_sheet.OnApply(CSaverSheet::kListPage));
  ASSERT_TRUE(m_sheet.OnApply(CSaverSheet::kOptionPage));
  EXPECT_TRUE(m_listSite.messages.empty());
  EXPECT_EQ(Stored("Display File List", "File01"), "a.vxf");
  EXPECT_EQ(Stored("Display File List", "File02"), "b.vxf");
  EXPECT_EQ(Stored("Config", "HoldTime"), "480");
}

TEST_F(SaverSheetTest, AStoredListEvenAnEmptyOneKeepsTheDefaultListOut) {
  const std::pair<const char*, const char*> cases[] = {
      {"[Display File List]\nFile01=b.vxf\n", "b.vxf"},
      {"[Display File List]\nFile01=\nFile02=b.vxf\n", ""},
  };
  // Both rounds use the same sheet. The first leaves b.vxf in slot 0, and the second expects an
  // empty string there, so loading must overwrite a slot even with an empty value.
  for (const auto& [ini, first] : cases) {
    SCOPED_TRACE(ini);
    Load(ini, {"a.vxf"});
    EXPECT_EQ(m_sheet.m_listPage.m_strDesignFiles[0], first);
    // An empty first name marks the second case, where b.vxf stands in slot 1; in the first case
    // that slot is empty. The default a.vxf must turn up in neither.
    EXPECT_EQ(m_sheet.m_listPage.m_strDesignFiles[1], first[0] == '\0' ? "b.vxf" : "");
  }
}

TEST_F(SaverSheetTest, APageNeverShownTakesNoPartAndKeepsItsLoadedValues) {
  Load("[Config]\nReduction=45\n[Display File List]\nFile01=a.vxf\n");
  ASSERT_TRUE(m_sheet.OnInitPage(CSaverSheet::kListPage));
  // Added straight to the control, so b.vxf can reach the profile only if the apply reads the list
  // back from there.
  m_listControls.AddString(IDC_FILE_LIST, "b.vxf");
  // The list page is the last shown one: its accepted apply stores everything.
  ASSERT_TRUE(m_sheet.OnApply(CSaverSheet::kListPage));
  EXPECT_EQ(Stored("Display File List", "File02"), "b.vxf");
  EXPECT_EQ(Stored("Config", "Reduction"), "45");
  // Rotation was not in the profile, yet it is stored as its default 1: the numbers of the page
  // never shown are written from what was loaded.
  EXPECT_EQ(Stored("Config", "Rotation"), "1");
  EXPECT_TRUE(m_optionSite.modified.empty());
}

TEST_F(SaverSheetTest, ARefusedApplyWritesNothing) {
  Load("[Config]\nRotation=2\n");
  // The whole text is compared at the end, so an added key would show up as well as a changed
  // value.
  const std::string before = m_profile.ToText();
  ASSERT_TRUE(m_sheet.OnInitPage(CSaverSheet::kListPage));
  ASSERT_TRUE(m_sheet.OnInitPage(CSaverSheet::kOptionPage));
  EXPECT_FALSE(m_sheet.OnApply(CSaverSheet::kListPage));  // the list is empty
  ASSERT_EQ(m_listSite.messages.size(), 1u);
  EXPECT_EQ(m_listSite.messages[0].text, "No files were in the list.");

  // A number out of range keeps the options page, before any page applies.
  m_optionControls.SetText(IDC_UNIT_TIME, "0");
  EXPECT_FALSE(m_sheet.OnKillActive(CSaverSheet::kOptionPage));
  ASSERT_EQ(m_optionSite.messages.size(), 1u);
  EXPECT_EQ(m_optionSite.messages[0].text, "1 から 10 までの整数を入力してください。");
  EXPECT_EQ(m_optionSite.messages[0].icon, MessageIcon::kWarning);
  EXPECT_EQ(m_profile.ToText(), before);
}

TEST_F(SaverSheetTest, AValueThatCannotBeStoredIsReportedAndRefusesTheApply) {
  Load("[Display File List]\nFile01=a.vxf\n");
  // The list has one entry, so File03 would be written as an empty string; failing to store even
  // that counts as an error.
  m_profile.refused = {"File03", "HoldTime"};
  ASSERT_TRUE(m_sheet.OnInitPage(CSaverSheet::kListPage));
  ASSERT_TRUE(m_sheet.OnInitPage(CSaverSheet::kOptionPage));
  // Forgets what the page reported while it was set up, so that the check below sees only calls
  // made by the applies.
  m_optionSite.modified.clear();

  // The list page is accepted because nothing is written until the last shown page applies; the
  // failure therefore surfaces on the options page and its site.
  EXPECT_TRUE(m_sheet.OnApply(CSaverSheet::kListPage));
  EXPECT_FALSE(m_sheet.OnApply(CSaverSheet::kOptionPage));
  ASSERT_EQ(m_optionSite.messages.size(), 1u);
  // One message names both failures as section and value, which shows that writing goes on after
  // the first one fails.
  EXPECT_EQ(m_optionSite.messages[0].text,
            "The settings could not be saved.\n\nDisplay File List\\File03\nConfig\\HoldTime\n");
  EXPECT_EQ(m_optionSite.messages[0].icon, MessageIcon::kError);
  // The page keeps its changes for another try; the other values went in.
  EXPECT_TRUE(m_optionSite.modified.empty());
  EXPECT_EQ(Stored("Display File List", "File04"), "");
  EXPECT_EQ(Stored("Config", "DrawStep"), "2");
}

}  // namespace
}  // namespace mirabo
