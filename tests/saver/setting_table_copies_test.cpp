// The texts that must repeat the setting table's numbers by hand agree with
// it: the settings sheet's labels (the product's own wording, so kept in the
// resource script rather than generated) and the settings page of the docs.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "saver/setting_table.h"

namespace mirabo {
namespace {

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Range(const SettingRow& row, const char* between) {
  return std::to_string(row.lower) + between + std::to_string(row.upper);
}

// The control names of resource_ids.h by their numbers.
std::map<int, std::string> ControlNames() {
  const std::string ids = ReadText(std::string(RES_DIR) + "/resource_ids.h");
  const std::regex define(R"(#define (IDC_\w+) (\d+))");
  std::map<int, std::string> names;
  for (std::sregex_iterator it(ids.begin(), ids.end(), define), end; it != end; ++it) {
    names[std::stoi((*it)[2])] = (*it)[1];
  }
  return names;
}

// The text of the static label that comes just before a control in the
// resource script; empty when there is none.
std::string LabelBefore(const std::string& script, const std::string& controlName) {
  const std::regex label("CONTROL \"([^\"]*)\", IDC_UNADDRESSED, \"Static\"[^\\n]*\\n\\s*CONTROL \"[^\"]*\", " +
                         controlName + ",");
  std::smatch match;
  return std::regex_search(script, match, label) ? match[1].str() : "";
}

// The sheet's number boxes: "Unit time 1-10:" and the like.
std::map<SettingId, std::string> SheetLabels() {
  const std::string script = ReadText(std::string(RES_DIR) + "/MiraboKun.rc");
  const std::map<int, std::string> names = ControlNames();
  std::map<SettingId, std::string> labels;
  for (const SettingRow& row : SettingTable()) {
    if (row.control == SettingControl::kNumberBox) labels[row.id] = LabelBefore(script, names.at(row.editId));
  }
  return labels;
}

TEST(SettingTableCopiesTest, TheSheetsNumberBoxLabelsShowTheTablesRanges) {
  const std::map<SettingId, std::string> labels = SheetLabels();
  ASSERT_FALSE(labels.empty());
  for (const auto& [id, label] : labels) {
    const SettingRow& row = Setting(id);
    const std::regex range(R"( (\d+)-(\d+):$)");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(label, match, range)) << row.valueName << ": no range in \"" << label << "\"";
    EXPECT_EQ(match[1].str() + "-" + match[2].str(), Range(row, "-")) << row.valueName << ": \"" << label << "\"";
  }
}

// Every setting's range and default, its option, the sheet's label of a number
// box and its line in the example settings file.
TEST(SettingTableCopiesTest, TheSettingsPageShowsTheTable) {
  const std::string page = ReadText(std::string(DOCS_DIR) + "/settings.md");
  const std::map<SettingId, std::string> labels = SheetLabels();
  for (const SettingRow& row : SettingTable()) {
    const std::string name = row.valueName;
    std::string values = FlagValues(row);
    for (size_t at = values.find('|'); at != std::string::npos; at = values.find('|', at + 2)) values.insert(at, "\\");
    const std::string defaultText = std::to_string(row.defaultValue);
    std::vector<std::string> copies = {"| `" + name + "` | " + Range(row, "..") + " | " + defaultText + " |",
                                       "`--" + std::string(row.flag) + " " + values + "`",
                                       "\n" + name + "=" + defaultText + "\n"};
    if (labels.count(row.id)) {
      const std::string& label = labels.at(row.id);
      copies.push_back("*" + label.substr(0, label.size() - 1) + "*");  // without its colon
    }
    for (const std::string& copy : copies) {
      EXPECT_NE(page.find(copy), std::string::npos) << "docs/settings.md lacks \"" << copy << "\"";
    }
  }
}

}  // namespace
}  // namespace mirabo
