/*
 * Runs the options page on fake controls, following its values out and back. OnInitDialog turns
 * the fields into checked radios, edit texts and ranges. The way back has two steps: OnKillActive
 * parses and checks the numbers, warning and focusing the edit at fault, and OnApply turns the
 * checked radios into codes. Between those calls the tests change the fake's radios and texts as a
 * user would.
 */
#include "settings/option_page.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/fake_page.h"

namespace mirabo {
namespace {

class OptionPageTest : public testing::Test {
 protected:
  // The host's values before the page shows.
  void Show(int thickness, int rotate, int speed, int unitTime = 3, int size = 60, int interval = 100) {
    m_page.m_nThickness = thickness;
    m_page.m_nRotate = rotate;
    m_page.m_nSpeed = speed;
    m_page.m_nUnitTime = unitTime;
    m_page.m_nSize = size;
    m_page.m_nInterval = interval;
    // A failed ASSERT leaves just this helper; the calling test runs on.
    ASSERT_TRUE(m_page.OnInitDialog());
  }
  // Clears the rest of the group by hand, as a real radio group would do itself. The group must
  // contain id, or nothing ends up checked.
  void Pick(int id, std::initializer_list<int> group) {
    for (int other : group) m_controls.SetChecked(other, other == id);
  }

  test::FakeDialogControls m_controls;
  test::FakePageSite m_site;
  COptionPage m_page{m_controls, m_site};
};

TEST_F(OptionPageTest, ShowsTheValuesAndTheRanges) {
  Show(1, 2, 3, 7, 45, 250);
  // Each code is added to its group's first id: 1000 + 1, 1009 + 2 and 1013 + 3.
  EXPECT_EQ(m_controls.checked, (std::set<int>{1001, 1011, 1016}));  // "-180 to +180 deg." among them
  EXPECT_EQ(m_controls.texts[1003], "7");
  EXPECT_EQ(m_controls.texts[1004], "45");
  EXPECT_EQ(m_controls.texts[1005], "250");
  EXPECT_EQ(m_controls.ranges[1006], std::make_pair(1, 10));
  EXPECT_EQ(m_controls.ranges[1007], std::make_pair(30, 100));
  EXPECT_EQ(m_controls.ranges[1008], std::make_pair(50, 500));
}

TEST_F(OptionPageTest, ApplyTakesTheCheckedRadios) {
  Show(1, 2, 1);
  Pick(1009, {1009, 1010, 1011, 1012});  // "None"
  Pick(1002, {1000, 1001, 1002});
  Pick(1013, {1013, 1014, 1015, 1016});
  ASSERT_TRUE(m_page.OnKillActive());
  EXPECT_TRUE(m_page.OnApply());
  EXPECT_EQ(m_page.m_nRotate, 0);
  EXPECT_EQ(m_page.m_nThickness, 2);
  EXPECT_EQ(m_page.m_nSpeed, 0);
}

TEST_F(OptionPageTest, CodesOutOfRangeLeaveGroupsUncheckedAndApplyGivesTheirLastCode) {
  // The valid codes are 0 to 2 for thickness and 0 to 3 for the other two, so none of these has a
  // radio. With nothing checked, OnApply falls back to the group's last code, and the 7 becomes 2.
  Show(7, -1, 4);
  EXPECT_TRUE(m_controls.checked.empty());
  EXPECT_TRUE(m_page.OnApply());
  EXPECT_EQ(m_page.m_nThickness, 2);
  EXPECT_EQ(m_page.m_nRotate, 3);
  EXPECT_EQ(m_page.m_nSpeed, 3);
}

struct NumberCase {
  int editId;
  const char* text;
  const char* message;  // empty: accepted
};

TEST_F(OptionPageTest, NumbersOutsideTheirRangesOrNotWholeAreRefused) {
  // Spaces around a number are accepted. 4294967297 is 2^32 + 1, which cut to 32 bits would be 1
  // and pass, so the range check must not rest on a truncated value.
  const NumberCase cases[] = {
      {1003, "0", "1 から 10 までの整数を入力してください。"},
      {1003, "11", "1 から 10 までの整数を入力してください。"},
      {1003, "1", ""},
      {1003, " 10 ", ""},
      {1004, "29", "30 から 100 までの整数を入力してください。"},
      {1004, "100", ""},
      {1005, "501", "50 から 500 までの整数を入力してください。"},
      {1005, "50", ""},
      {1003, "abc", "整数を入力してください。"},
      {1004, "4.5", "整数を入力してください。"},
      {1005, "", "整数を入力してください。"},
      // Whole numbers too large for 32 bits are out of range, not "not whole".
      {1003, "99999999999", "1 から 10 までの整数を入力してください。"},
      {1003, "4294967297", "1 から 10 までの整数を入力してください。"},
      {1004, "-99999999999999999999", "30 から 100 までの整数を入力してください。"},
      {1005, "9999999999x", "整数を入力してください。"},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.editId) + " \"" + c.text + "\"");
    // Rewrites all three edits with valid numbers, so the text set below is the one possible cause
    // of a refusal.
    Show(1, 1, 2);
    m_site.messages.clear();
    m_controls.focused = 0;
    m_controls.texts[c.editId] = c.text;
    const bool accepted = std::string(c.message).empty();
    EXPECT_EQ(m_page.OnKillActive(), accepted);
    if (accepted) {
      EXPECT_TRUE(m_site.messages.empty());
    } else {
      ASSERT_EQ(m_site.messages.size(), 1u);
      EXPECT_EQ(m_site.messages[0].text, c.message);
      EXPECT_EQ(m_site.messages[0].icon, MessageIcon::kWarning);
      EXPECT_EQ(m_controls.focused, c.editId);
    }
  }
}

TEST_F(OptionPageTest, AcceptedNumbersReachTheFields) {
  Show(1, 1, 2);
  m_controls.texts[1003] = "10";
  m_controls.texts[1004] = "30";
  m_controls.texts[1005] = "500";
  ASSERT_TRUE(m_page.OnKillActive());
  EXPECT_EQ(m_page.m_nUnitTime, 10);
  EXPECT_EQ(m_page.m_nSize, 30);
  EXPECT_EQ(m_page.m_nInterval, 500);
}

TEST_F(OptionPageTest, ChangesMarkThePageModified) {
  m_page.OnControlChanged();
  EXPECT_EQ(m_site.modified, std::vector<bool>{true});
}

}  // namespace
}  // namespace mirabo
