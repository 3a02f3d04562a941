#include "backends/posix/printable_name.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace mirabo {
namespace {

using namespace std::string_literals;

// Reads a printed name back: what a reader of the message would take it for.
std::string ReadBack(const std::string& shown) {
  std::string name;
  for (size_t i = 0; i < shown.size(); ++i) {
    const char next = i + 1 < shown.size() ? shown[i + 1] : '\0';
    if (shown[i] != '\\' || next == '\0') {
      name += shown[i];
    } else if (next == '\\') {
      name += '\\';
      ++i;
    } else if (next == 'n' || next == 'r' || next == 't') {
      name += next == 'n' ? '\n' : next == 'r' ? '\r' : '\t';
      ++i;
    } else if (next == 'x' && i + 3 < shown.size()) {
      name += static_cast<char>(std::stoi(shown.substr(i + 2, 2), nullptr, 16));
      i += 3;
    } else {
      name += '\\';  // a lone backslash is itself
    }
  }
  return name;
}

TEST(PrintableNameTest, EscapesControlCharactersAndKeepsEverythingElse) {
  const std::pair<std::string, std::string> cases[] = {
      {"/home/ann/designs/rose.vxf", "/home/ann/designs/rose.vxf"},
      {"", ""},
      {"Blüte 日本.vxf", "Blüte 日本.vxf"},
      {"two\nlines.vxf", "two\\nlines.vxf"},
      {"cr\r tab\t", "cr\\r tab\\t"},
      {"\x1b[31mred", "\\x1b[31mred"},
      {"nul\0bell\a"s, "nul\\x00bell\\x07"},
      {"del\x7f", "del\\x7f"},
      {"next\xc2\x85line", "next\\xc2\\x85line"},  // U+0085, a line break to some programs
      {"\xc2\xa0nbsp", "\xc2\xa0nbsp"},            // U+00A0 is a letter of sorts, not a control
      // Backslashes stay single unless they would start an escape.
      {"C:\\Designs\\flower.vxf", "C:\\Designs\\flower.vxf"},
      {"a\\nb", "a\\\\nb"},
      {"a\\x1b", "a\\\\x1b"},
      {"a\\\\b", "a\\\\\\b"},
      {"a\\\nb", "a\\\\\\nb"},
      {"end\\", "end\\"},
  };
  for (const auto& [name, shown] : cases) {
    SCOPED_TRACE(shown);
    EXPECT_EQ(PrintableName(name), shown);
  }
}

// Each edge of the escaped ranges, from both sides: C0 ends at U+001F, DEL is
// U+007F alone, C1 is U+0080..U+009F (C2 80..C2 9F); lone bytes of 0x80 and
// up are not characters of their own and stay as they are.
TEST(PrintableNameTest, EscapesExactlyTheControlRanges) {
  const std::pair<std::string, std::string> cases[] = {
      {"\x1f", "\\x1f"},
      {" ", " "},
      {"~", "~"},
      {"\x7f", "\\x7f"},
      {"\xc2\x7f", "\xc2\\x7f"},  // not a C1 control: the lead byte stays, DEL is escaped
      {"\xc2\x80", "\\xc2\\x80"},
      {"\xc2\x9f", "\\xc2\\x9f"},
      {"\xc2\xa0", "\xc2\xa0"},
      {"\xc2\xbf", "\xc2\xbf"},
      {"\xc3\x80", "\xc3\x80"},  // U+00C0: the second byte alone is no control
      {"\x80", "\x80"},
      {"\x9f", "\x9f"},
      {"\xa0", "\xa0"},
      {"\xc2", "\xc2"},
  };
  for (const auto& [name, shown] : cases) {
    SCOPED_TRACE(shown);
    EXPECT_EQ(PrintableName(name), shown);
  }
}

TEST(PrintableNameTest, EveryNameReadsBackAsItselfOnOneLine) {
  const std::string names[] = {
      "a\\nb", "a\nb", "a\\\nb", "\\\\n", "\\\\\n", "\\x41", "\x1b" "A", "\\\x1b", "\\", "\\\\", "\\\\\\",
      "\\\xc2\x85", "\xc2", "\xc2\\", "x\\r\r\\t\t", "\\y\\z", "日\\本",
  };
  for (const std::string& name : names) {
    const std::string shown = PrintableName(name);
    SCOPED_TRACE(shown);
    EXPECT_EQ(ReadBack(shown), name);
    for (const char c : shown) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f);
  }
}

}  // namespace
}  // namespace mirabo
