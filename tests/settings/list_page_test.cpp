/*
 * Drives the list page against fake controls, a fake site and an in-memory file store, so that
 * neither windows nor disk files are needed. SetUp stores good and faulty designs; a test then
 * fills the list, or the page's own array before OnInitDialog, calls a handler, and compares the
 * controls, the recorded messages and modified marks, and the array. The array changes hands at
 * two points: OnInitDialog copies it into the list, and an accepted OnApply copies the list back.
 * A refused apply has to leave both as they were.
 */
#include "settings/list_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "backends/headless/memory_input_file.h"
#include "design/vxf_format.h"
#include "design/vxf_writer.h"
#include "settings/fake_page.h"

namespace mirabo {
namespace {

// The writer's constants number the header's 32-bit fields, while StoreInt32LE takes a byte
// offset, hence the factor 4.
constexpr size_t kStitchDataOffsetField = 4 * kVxfStitchDataOffsetField;
constexpr size_t kColorCountField = 4 * kVxfColorCountField;

// A design that the reader takes whole, announcing the given counts; the
// stream is a single stitch and the end code whatever the header says.
std::vector<uint8_t> Design(int32_t colors, int32_t stitches) {
  VxfFileImage image;
  // The clamp matters because a negative count cast to size_t would ask for an enormous vector.
  image.threads.assign(static_cast<size_t>(std::max(colors, 0)), 1);
  image.stream = {1, 1, 0x80, 0x10};
  image.stitchCount = stitches;
  std::vector<uint8_t> bytes = EncodeVxf(image);
  StoreInt32LE(bytes, kColorCountField, colors);  // a count the thread list does not match
  return bytes;
}


// Takes the bytes by value, so the caller's design stays intact and can be the base of the next
// variant.
std::vector<uint8_t> WithField(std::vector<uint8_t> bytes, size_t offset, int32_t value) {
  StoreInt32LE(bytes, offset, value);
  return bytes;
}

class ListPageTest : public testing::Test {
 protected:
  void SetUp() override {
    m_files.Add("ok.vxf", Design(5, 2000));
    // Sits exactly on both limits, 72 colours and 64,000 stitches, and must pass; both.vxf below
    // is one over on each.
    m_files.Add("ok2.vxf", Design(72, 64000));
    m_files.Add("colors.vxf", Design(80, 100));
    m_files.Add("stitches.vxf", Design(3, 70000));
    m_files.Add("both.vxf", Design(73, 64001));
    m_files.Add("short.vxf", std::vector<uint8_t>(31, 0));
    // Files whose counts pass but which the saver's reader refuses whole.
    m_files.Add("zeros.vxf", std::vector<uint8_t>(64, 0));
    const std::vector<uint8_t> good = Design(1, 1);
    // Design's stream ends in 0x80 0x10, so cutting two bytes off the file takes away just the end
    // code.
    m_files.Add("no-end.vxf", std::vector<uint8_t>(good.begin(), good.end() - 2));
    m_files.Add("far-offset.vxf", WithField(good, kStitchDataOffsetField, 0x7fffffff));
    m_files.Add("negative-colors.vxf", WithField(good, kColorCountField, -1));
    VxfFileImage longStream;
    longStream.threads = {1};
    // 64,500 stitches of two bytes each stand behind a header that announces 5. The count check
    // therefore passes, and it takes the whole read to refuse the file.
    longStream.stream.assign(64500 * 2, 1);
    longStream.stream.insert(longStream.stream.end(), {0x80, 0x10});
    longStream.stitchCount = 5;
    m_files.Add("long-stream.vxf", EncodeVxf(longStream));
  }
  // Fills the control directly instead of through OnAdd, so the site records no modified mark for
  // it.
  void List(std::vector<std::string> items) { m_controls.items = std::move(items); }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& m : m_site.messages) texts.push_back(m.text);
    return texts;
  }

  test::FakeDialogControls m_controls;
  test::FakePageSite m_site;
  MemoryFileOpener m_files;
  // Built from the three members above, so it has to stay declared after them.
  CListPage m_page{m_controls, m_site, m_files};
};

TEST_F(ListPageTest, ShowsTheHostsListUpToItsFirstGap) {
  m_page.m_strDesignFiles[0] = "a.vxf";
  m_page.m_strDesignFiles[1] = "b.vxf";
  m_page.m_strDesignFiles[3] = "after-the-gap.vxf";
  // Neither a.vxf nor b.vxf is in the file store yet: showing the list does not depend on the
  // files, applying it does.
  EXPECT_TRUE(m_page.OnInitDialog());
  EXPECT_EQ(m_controls.items, (std::vector<std::string>{"a.vxf", "b.vxf"}));
  EXPECT_EQ(m_controls.extent, 700);

  // A successful apply stores what is shown and empties the rest.
  m_files.Add("a.vxf", Design(1, 1));
  m_files.Add("b.vxf", Design(1, 1));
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
  // Together the cases fix the order of the checks: missing files, then colours, then stitches,
  // with the whole read last. Each check covers the full list before the next one starts. For
  // stitches.vxf, colors.vxf, both.vxf the single message names the last two for their colours,
  // and the stitch limit goes unmentioned until the colours are right.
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
      {"64 zero bytes", {"ok.vxf", "zeros.vxf"}, {"Not a design file.\n\nzeros.vxf"}},
      {"no end code", {"no-end.vxf"}, {"Not a design file.\n\nno-end.vxf"}},
      {"stitch data beyond the end", {"far-offset.vxf"}, {"Not a design file.\n\nfar-offset.vxf"}},
      {"a colour count of -1", {"negative-colors.vxf"}, {"Not a design file.\n\nnegative-colors.vxf"}},
      {"a stream longer than the buffer", {"long-stream.vxf"}, {"Not a design file.\n\nlong-stream.vxf"}},
      // The limits' messages come first: the whole read follows them.
      {"colours before a broken file", {"no-end.vxf", "colors.vxf"},
       {"Could not process the file because it contains too many color changes. (Maximum 72)\ncolors.vxf\n"}},
  };
  for (const ApplyCase& c : cases) {
    SCOPED_TRACE(c.label);
    // The cases share one page and one site, so what the previous case recorded has to go first.
    m_site.messages.clear();
    m_site.modified.clear();
    m_page.m_strDesignFiles.fill("");
    // A marker that is in none of the lists: if it survives, the refused apply did not touch the
    // array.
    m_page.m_strDesignFiles[0] = "previous.vxf";
    List(c.items);

    const bool accepted = m_page.OnApply();

    EXPECT_EQ(accepted, c.messages.empty());
    EXPECT_EQ(Texts(), c.messages);
    for (const auto& m : m_site.messages) EXPECT_EQ(m.icon, MessageIcon::kError);
    if (accepted) {
      for (size_t i = 0; i < c.items.size(); ++i) EXPECT_EQ(m_page.m_strDesignFiles[i], c.items[i]);
      // The page leaves its mark alone on success, because the sheet may still have other pages to
      // ask and values to store.
      EXPECT_TRUE(m_site.modified.empty());
    } else {
      // Nothing is taken and the page reports itself unchanged.
      EXPECT_EQ(m_page.m_strDesignFiles[0], "previous.vxf");
      EXPECT_EQ(m_site.modified, std::vector<bool>{false});
    }
    EXPECT_EQ(m_controls.items, c.items);  // the list stays for the user to correct
  }
}

// Records what the page says of the reader while each box shows ("" for
// nothing).
class RefusalRecordingSite : public test::FakePageSite {
 public:
  // Reads the status while the box is up, which ties it to that one message, then passes the call
  // on so that the fake still records the text. The page pointer must be set before the first
  // message.
  void ShowMessage(const std::string& text, MessageIcon icon) override {
    const VxfReadStatus status = page->m_readRefusal;
    refusals.push_back(status == VxfReadStatus::kOk ? "" : DescribeVxfReadStatus(status));
    FakePageSite::ShowMessage(text, icon);
  }
  const CListPage* page = nullptr;
  std::vector<std::string> refusals;
};

TEST_F(ListPageTest, TheReadersStatusComesWithItsRefusalAndWithNoOtherMessage) {
  RefusalRecordingSite site;
  // The fixture's m_page reports to m_site, so a second page is needed for the recording site.
  // Site and page refer to each other, hence the pointer set afterwards.
  CListPage page(m_controls, site, m_files);
  site.page = &page;
  // Each list one message; an empty list is refused before any file is read.
  for (const std::vector<std::string>& items : std::vector<std::vector<std::string>>{
           {"no-end.vxf"}, {}, {"short.vxf"}, {"gone.vxf"}, {"colors.vxf"}}) {
    List(items);
    EXPECT_FALSE(page.OnApply());
  }
  // The empty and missing lists follow refused reads on purpose: their "" shows that a status from
  // an earlier apply does not linger.
  EXPECT_EQ(site.refusals, (std::vector<std::string>{DescribeVxfReadStatus(VxfReadStatus::kMissingEndCode), "",
                                                     DescribeVxfReadStatus(VxfReadStatus::kTruncatedHeader), "",
                                                     ""}));
}

TEST_F(ListPageTest, AddTakesEveryChosenFileAndAlwaysMarksModified) {
  List({"ok.vxf"});
  m_site.dialogResult = FileDialogResult::kOk;
  m_site.chosen = {"C:\\d\\a.vxf", "C:\\d\\ok.vxf", "C:\\d\\a.vxf"};
  m_page.OnAdd();
  // Chosen files go to the end in the order given, and duplicates are kept, a.vxf here twice.
  EXPECT_EQ(m_controls.items, (std::vector<std::string>{"ok.vxf", "C:\\d\\a.vxf", "C:\\d\\ok.vxf", "C:\\d\\a.vxf"}));
  EXPECT_EQ(m_site.lastFilter, "VXF Files (*.vxf)|*.vxf|All Files (*.*)|*.*||");

  // The chosen names are still set in the fake, so the unchanged count of 4 shows that a cancelled
  // dialog's files are ignored.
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
  // Each deletion shifts the items behind it. Deleting 0, 2 and 4 upwards with the old indices
  // would remove a, then d, then miss, and leave b, c, e.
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
    // Leaves 249 selected, which at 100 indices a fetch takes at least three rounds. Indices from
    // one round are stale in the next, so they have to be fetched anew.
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
