// The file-open dialog's filter and the names it hands back.
#include "backends/win32/file_dialog_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirabo {
namespace {

using namespace std::string_literals;

TEST(FileDialogTextTest, TheFilterHasANulForEveryBar) {
  // The closing double bar becomes the two NULs that end the list. The s suffix keeps the embedded
  // NULs in the expected text; a plain literal would be compared only up to its first NUL.
  EXPECT_EQ(FileDialogFilter(L"VXF Files (*.vxf)|*.vxf|All Files (*.*)|*.*||"),
            L"VXF Files (*.vxf)\0*.vxf\0All Files (*.*)\0*.*\0\0"s);
}

struct ChosenCase {
  const char* label;
  // Filled from s literals, so its length counts the NULs. In such a literal a name that starts
  // with a digit from 0 to 7 cannot follow \0 directly, as the escape would swallow the digit.
  std::wstring buffer;
  std::vector<std::wstring> paths;
};

TEST(FileDialogTextTest, ChosenNamesBecomeFullPaths) {
  const ChosenCase cases[] = {
      {"one file: its full path", L"C:\\d\\a.vxf\0\0"s, {L"C:\\d\\a.vxf"}},
      {"a folder and names", L"C:\\d\0a.vxf\0b b.vxf\0\0"s, {L"C:\\d\\a.vxf", L"C:\\d\\b b.vxf"}},
      {"the root folder ends in a backslash", L"C:\\\0a.vxf\0b.vxf\0\0"s, {L"C:\\a.vxf", L"C:\\b.vxf"}},
      {"nothing", L"\0\0"s, {}},
      {"no final NUL", L"C:\\d\0a.vxf\0b.vxf"s, {L"C:\\d\\a.vxf", L"C:\\d\\b.vxf"}},
  };
  for (const ChosenCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(ChosenPaths(c.buffer), c.paths);
  }
}

}  // namespace
}  // namespace mirabo
