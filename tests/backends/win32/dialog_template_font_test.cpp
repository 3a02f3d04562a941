// Page templates moved to the sheet's font: header and controls kept, only
// the font replaced.
#include "backends/win32/dialog_template_font.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace mirabo {
namespace {

constexpr uint32_t kChildSetFont = 0x40000000u | 0x40u;  // WS_CHILD | DS_SETFONT

class TemplateBytes {
 public:
  TemplateBytes& Word(uint16_t value) {
    bytes.push_back(static_cast<uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
    return *this;
  }
  TemplateBytes& Dword(uint32_t value) { return Word(value & 0xFFFF).Word(static_cast<uint16_t>(value >> 16)); }
  TemplateBytes& Text(const std::u16string& text) {
    for (char16_t c : text) Word(c);
    return Word(0);
  }
  TemplateBytes& Align() {
    bytes.resize((bytes.size() + 3) & ~size_t{3}, 0);
    return *this;
  }
  std::vector<uint8_t> bytes;
};

// One push button "Add" with id 1014, as the resource compiler lays it out.
std::vector<uint8_t> AddButton() {
  TemplateBytes item;
  item.Dword(0x50010001).Dword(0).Word(173).Word(48).Word(50).Word(14).Word(1014);
  item.Word(0xFFFF).Word(0x0080).Text(u"Add").Word(0);
  return item.bytes;
}

std::vector<uint8_t> PlainTemplate(uint32_t style, const std::u16string& face) {
  TemplateBytes t;
  t.Dword(style).Dword(0).Word(1).Word(0).Word(0).Word(230).Word(141);
  t.Word(0).Word(0).Text(u"File");  // no menu, the standard class, the caption
  if (style & 0x40u) t.Word(9).Text(face);
  t.Align();
  const std::vector<uint8_t> item = AddButton();
  t.bytes.insert(t.bytes.end(), item.begin(), item.end());
  return t.bytes;
}

std::vector<uint8_t> ExtendedTemplate(const std::u16string& face) {
  TemplateBytes t;
  t.Word(1).Word(0xFFFF).Dword(0).Dword(0).Dword(kChildSetFont).Word(1).Word(0).Word(0).Word(230).Word(141);
  t.Word(0xFFFF).Word(7).Word(0).Text(u"Option");  // a menu by number, the standard class
  t.Word(9).Word(400).Word(0x8000).Text(face);     // size, weight, italic 0 and character set 128
  t.Align();
  const std::vector<uint8_t> item = AddButton();
  t.bytes.insert(t.bytes.end(), item.begin(), item.end());
  return t.bytes;
}

TEST(DialogTemplateFontTest, APlainTemplateTakesTheNewFontAndKeepsItsControls) {
  const std::vector<uint8_t> original = PlainTemplate(kChildSetFont, u"ＭＳ Ｐゴシック");
  const std::vector<uint8_t> moved = WithDialogFont(original.data(), original.size(), 8, u"MS Shell Dlg");
  std::vector<uint8_t> expected = PlainTemplate(kChildSetFont, u"MS Shell Dlg");
  expected[32] = 8;  // the point size, after the 18-byte header, two empty fields and "File"
  EXPECT_EQ(moved, expected);
}

TEST(DialogTemplateFontTest, AnExtendedTemplateKeepsWeightItalicAndCharacterSet) {
  const std::vector<uint8_t> original = ExtendedTemplate(u"ＭＳ Ｐゴシック");
  const std::vector<uint8_t> moved = WithDialogFont(original.data(), original.size(), 8, u"MS Shell Dlg");
  std::vector<uint8_t> expected = ExtendedTemplate(u"MS Shell Dlg");
  expected[46] = 8;  // 26-byte header, a numbered menu, an empty class and "Option"
  EXPECT_EQ(moved, expected);
}

TEST(DialogTemplateFontTest, ATemplateWithoutAFontOrCutShortIsLeftAlone) {
  const std::vector<uint8_t> noFont = PlainTemplate(0x40000000u, u"");
  EXPECT_TRUE(WithDialogFont(noFont.data(), noFont.size(), 8, u"MS Shell Dlg").empty());
  const std::vector<uint8_t> original = PlainTemplate(kChildSetFont, u"ＭＳ Ｐゴシック");
  for (size_t size : {size_t{0}, size_t{10}, size_t{31}, size_t{40}}) {
    SCOPED_TRACE(size);
    EXPECT_TRUE(WithDialogFont(original.data(), size, 8, u"MS Shell Dlg").empty());
  }
}

}  // namespace
}  // namespace mirabo
