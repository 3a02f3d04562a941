#include "usage_text.h"

#include <cstdio>

#include "saver/setting_table.h"

namespace mirabo::vxf {
namespace {

// A command's usage forms (each a line, after "vxf ") and its description
// (lines, without the command's name); config's is followed by the settings
// it takes. The layout is the one help2man reads: "Usage:" and "  or:" lines,
// then a tag and its text two spaces apart, wrapped lines under the text.
struct CommandHelp {
  const char* name;
  const char* forms;
  const char* description;
  bool listsSettings = false;
};

constexpr CommandHelp kCommandHelp[] = {
    {"info", "info FILE\n", "header, thread list, stitch counts and extent of a design file\n"},
    {"dump", "dump FILE [--reduction N]\n",
     "the normalised point list (X Y ATTR) and its box; size in percent (default {Reduction})\n"},
    {"prepare", "prepare FILE [--reduction N] [--rotation R] [--seed S] [--screen WxH]\n",
     "one showing: the turned and placed point list, its box and offset\n"
     "(defaults: reduction {Reduction}, rotation {Rotation}, seed 1, screen 1024x768)\n"},
    {"trace", "trace [--config FILE.ini] [--seed N] [--screen WxH[+WxH...]] [--preview PW] [--ticks N]\n",
     "runs the saver without a display and prints what it draws, tick by tick\n"
     "(defaults: the settings' defaults, a seed from the time, 1024x768, 1000 ticks;\n"
     "--preview PW runs it in a preview of that width; monitors side by side,\n"
     "WxH+WxH, run one saver window each, whose events follow a line \"window N\")\n"},
    {"render",
     "render FILE -o OUT.png [--screen WxH] [--seed N] [--reduction N] [--rotation R] [--pen N]\n"
     "render [--config FILE.ini] --frames DIR [--ticks N] [--every K] [--screen WxH] [--seed N] [--preview PW]\n",
     "one showing of a design drawn completely, as a PNG (defaults: 1024x768, the\n"
     "settings' defaults, a seed from the time); with --frames, the animation as\n"
     "numbered PNG frames, one every K ticks (default 1)\n"},
    {"thumbnail", "thumbnail [--size N] FILE OUT.png\n",
     "the design unturned and centred, in its thread colours on a transparent\n"
     "background, as a PNG whose longest side is N pixels (16 to 2048, default 256),\n"
     "for file managers\n"},
    {"config",
     "config [--config FILE.ini] show\n"
     "config [--config FILE.ini] set NAME VALUE\n"
     "config [--config FILE.ini] files list|add PATH...|remove N...|clear\n"
     "config [--config FILE.ini] designs FOLDER\n",
     "shows or edits the settings (default file: $XDG_CONFIG_HOME/mirabokun/MiraboKun.ini);\n"
     "files add checks each file it adds as the saver checks the designs it loads\n"
     "and names each one refused; remove and clear work whatever the listed files' state, and an\n"
     "empty list means the bundled designs; designs FOLDER makes the Linux programs\n"
     "show that folder's designs instead of the File list (\"\" undoes it); a path\n"
     "starting with ~/ is in the home folder, quoted or not\n",
     true},
};

constexpr const char* kOptionsNote = "Options are written --name VALUE or --name=VALUE.\n";
constexpr const char* kSettingsHeading = "Settings, for config set NAME VALUE:\n";

// Where a command's description starts, and its wrapped lines.
constexpr int kDescriptionColumn = 13;

// Each line of `forms` after "Usage: vxf " or "  or:  vxf ".
std::string UsageLines(const std::string& forms, bool& first) {
  std::string lines;
  for (size_t start = 0; start < forms.size();) {
    const size_t end = forms.find('\n', start) + 1;
    lines += (first ? "Usage: vxf " : "  or:  vxf ") + forms.substr(start, end - start);
    first = false;
    start = end;
  }
  return lines;
}

// `text` with each "{ValueName}" replaced by that setting's default, so that
// the help never states a default of its own.
std::string WithSettingDefaults(std::string text) {
  for (const SettingRow& row : SettingTable()) {
    const std::string mark = "{" + std::string(row.valueName) + "}";
    for (size_t at; (at = text.find(mark)) != std::string::npos;) {
      text.replace(at, mark.size(), std::to_string(row.defaultValue));
    }
  }
  return text;
}

// The command's name as the tag of its description's first line.
std::string DescriptionLines(const CommandHelp& help) {
  const std::string text = WithSettingDefaults(help.description);
  std::string lines;
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find('\n', start) + 1;
    char tag[kDescriptionColumn + 1];
    std::snprintf(tag, sizeof tag, "  %-*s", kDescriptionColumn - 2, start == 0 ? help.name : "");
    lines += tag + text.substr(start, end - start);
    start = end;
  }
  return lines;
}

// Each setting that `config set` takes, with its range.
std::string SettingLines() {
  std::string text = kSettingsHeading;
  for (const SettingRow& row : SettingTable()) {
    char line[160];
    const std::string name = row.valueName + std::string(" ") + std::to_string(row.lower) + "-" + std::to_string(row.upper);
    const bool coded = !row.flagWords.empty();
    const std::string codes = coded ? "; codes for " + FlagValues(row) : "";
    // A code's default with the word it stands for: "default code 1 (2)".
    const std::string defaultText = coded ? "code " + std::to_string(row.defaultValue) + " (" +
                                             row.flagWords[static_cast<size_t>(row.defaultValue)] + ")"
                                       : std::to_string(row.defaultValue);
    std::snprintf(line, sizeof line, "  %-18s %s%s; default %s\n", name.c_str(), row.description, codes.c_str(),
                  defaultText.c_str());
    text += line;
  }
  return text;
}

std::string Usage(const CommandHelp& help) {
  bool first = true;
  const std::string settings = help.listsSettings ? "\n" + SettingLines() : "";
  return UsageLines(help.forms, first) + "\n" + DescriptionLines(help) + "\n" + kOptionsNote + settings;
}

}  // namespace

std::string FullUsage() {
  std::string usage;
  std::string descriptions;
  bool first = true;
  for (const CommandHelp& help : kCommandHelp) {
    usage += UsageLines(help.forms, first);
    descriptions += DescriptionLines(help);
  }
  usage += UsageLines("--help | --version | COMMAND --help\n", first);
  return usage + "\n" + descriptions + "\n" + kOptionsNote + "\n" + SettingLines();
}

std::optional<std::string> CommandUsage(const std::string& command) {
  for (const CommandHelp& help : kCommandHelp) {
    if (command == help.name) return Usage(help);
  }
  return std::nullopt;
}

}  // namespace mirabo::vxf
