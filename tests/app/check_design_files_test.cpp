/*
 * Tests the check for missing design files: which paths it examines, which it reports and what the
 * box says. Each table case builds a profile from text and a fake shell that holds the existing
 * files, runs MissingDesignFiles and passes a non-empty result to ShowMissingDesignFiles. The
 * paths the shell recorded and the error boxes in the platform's trace are then compared with the
 * case.
 */
#include "app/check_design_files.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/fake_app_shell.h"
#include "headless_platform_fixture.h"

namespace mirabo {
namespace {

constexpr const char* kHeading = "ファイルが見つかりません\n\n";
constexpr const char* kWindowsDefault = "C:\\Program Files\\Harrowby\\Saver1\\Designs\\mirabo.vxf";

struct CheckCase {
  const char* label;
  std::string fileList;  // the [Display File List] lines
  std::vector<std::string> existing;
  // The paths the shell records, in order. An empty entry leaves no record here although it is
  // reported missing: "File01=" expects an empty list and yet a message whose only path line is
  // blank.
  std::vector<std::string> examined;
  std::string message;  // empty: the check passes without a box
  // Stands in for an absent File01; a File01 that is present but empty does not bring it in.
  std::vector<std::string> defaults = {kWindowsDefault};
};

TEST(CheckDesignFilesTest, ListsEveryMissingFileOfTheExaminedEntries) {
  const CheckCase cases[] = {
      {"all present", "File01=a.vxf\nFile02=b.vxf\n", {"a.vxf", "b.vxf"}, {"a.vxf", "b.vxf"}, ""},
      {"no values: the default path is examined",
       "",
       {},
       {"C:\\Program Files\\Harrowby\\Saver1\\Designs\\mirabo.vxf"},
       std::string(kHeading) + "C:\\Program Files\\Harrowby\\Saver1\\Designs\\mirabo.vxf\n"},
      {"several missing, in key order",
       "File01=a.vxf\nFile02=b.vxf\nFile03=c.vxf\n",
       {"b.vxf"},
       {"a.vxf", "b.vxf", "c.vxf"},
       std::string(kHeading) + "a.vxf\nc.vxf\n"},
      // Two non-empty values count two entries: File01 and the empty File02
      // are examined, and the empty path is never found.
      {"a gap counts the later values but examines the first entries",
       "File01=a.vxf\nFile03=c.vxf\n",
       {"a.vxf", "c.vxf"},
       {"a.vxf"},
       std::string(kHeading) + "\n"},
      {"an empty File01 is missing", "File01=\n", {}, {}, std::string(kHeading) + "\n"},
      {"a default list of several stands in for File01",
       "File02=b.vxf\n",
       {"/d/x.vxf", "b.vxf"},
       {"/d/x.vxf", "/d/y.vxf", "b.vxf"},
       std::string(kHeading) + "/d/y.vxf\n",
       {"/d/x.vxf", "/d/y.vxf"}},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.label);
    // A new platform and shell for each case, so the trace and the examined paths hold this case's
    // entries alone.
    test::HeadlessPlatform platform;
    platform.profile = IniProfile::FromText("[Display File List]\n" + c.fileList);
    test::FakeAppShell shell;
    shell.files.insert(c.existing.begin(), c.existing.end());

    const std::vector<std::string> missing = MissingDesignFiles(platform.profile, c.defaults, shell);
    if (!missing.empty()) ShowMissingDesignFiles(missing, MessageLanguage::kWindows, platform.messages);

    EXPECT_EQ(missing.empty(), c.message.empty());
    EXPECT_EQ(shell.examined, c.examined);
    const auto errors = platform.trace.OfKind(TraceEvent::Kind::kError);
    if (c.message.empty()) {
      EXPECT_TRUE(errors.empty());
    } else {
      // ASSERT rather than EXPECT, because errors[0] is read next and does not exist in an empty
      // list.
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_EQ(errors[0].text, c.message);
      EXPECT_EQ(errors[0].values[0], static_cast<int>(MessageIcon::kError));
    }
  }
}

// The Linux programs' box has English words: a desktop with only Western
// fonts shows the Windows heading as empty boxes.
TEST(CheckDesignFilesTest, TheHeadingIsTheLanguagesOwn) {
  // The braced list needs elements of one type: pair deduction turns the English literal into a
  // const char*, the type kHeading has already.
  for (const auto& [language, heading] : {std::pair{MessageLanguage::kWindows, kHeading},
                                          std::pair{MessageLanguage::kEnglish, "File not found.\n\n"}}) {
    test::HeadlessPlatform platform;
    // The box shows the paths it is given, one a line; no shell takes part here, so the files need
    // not exist.
    ShowMissingDesignFiles({"/a.vxf", "/b.vxf"}, language, platform.messages);
    const auto errors = platform.trace.OfKind(TraceEvent::Kind::kError);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, std::string(heading) + "/a.vxf\n/b.vxf\n");
  }
}

}  // namespace
}  // namespace mirabo
