#include "usage_text.h"

#include <cstdio>

#include "saver/setting_table.h"

namespace mirabo::vxf {
namespace {

// A command's usage lines (after "usage: " or its indent) and its
// description, as they stand in the whole usage; config's is followed by the
// settings it takes.
struct CommandHelp {
  const char* name;
  const char* synopsis;
  const char* description;
  bool listsSettings = false;
};

constexpr CommandHelp kCommandHelp[] = {
    {"info", "vxf info FILE\n", "  info     header, thread list, stitch counts and extent of a design file\n"},
    {"dump", "vxf dump FILE [--reduction N]\n",
     "  dump     the normalised point list (X Y ATTR) and its box; size in percent (default 60)\n"},
    {"prepare", "vxf prepare FILE [--reduction N] [--rotation R] [--seed S] [--screen WxH]\n",
     "  prepare  one showing: the turned and placed point list, its box and offset\n"
     "           (defaults: reduction 60, rotation 1, seed 1, screen 1024x768)\n"},
    {"trace", "vxf trace [--config FILE.ini] [--seed N] [--screen WxH[+WxH...]] [--preview PW] [--ticks N]\n",
     "  trace    runs the saver without a display and prints what it draws, tick by tick\n"
     "           (defaults: the settings' defaults, a seed from the time, 1024x768, 1000 ticks;\n"
     "           --preview PW runs it in a preview of that width; monitors side by side,\n"
     "           WxH+WxH, run one saver window each, whose events follow a line \"window N\")\n"},
    {"render",
     "vxf render FILE -o OUT.png [--screen WxH] [--seed N] [--reduction N] [--rotation R] [--pen N]\n"
     "vxf render [--config FILE.ini] --frames DIR [--ticks N] [--every K] [--screen WxH] [--seed N]\n"
     "           [--preview PW]\n",
     "  render   one showing of a design drawn completely, as a PNG (defaults: 1024x768, the\n"
     "           settings' defaults, a seed from the time); with --frames, the animation as\n"
     "           numbered PNG frames, one every K ticks (default 1)\n"},
    {"thumbnail", "vxf thumbnail [--size N] FILE OUT.png\n",
     "  thumbnail the design unturned on a transparent background, as a PNG whose longest side\n"
     "           is N pixels (16 to 2048, default 256), for file managers\n"},
    {"config",
     "vxf config [--config FILE.ini] show | set NAME VALUE | files list|add PATH...|remove N...|clear\n"
     "           | designs FOLDER\n",
     "  config   shows or edits the settings (default file: $XDG_CONFIG_HOME/mirabokun/MiraboKun.ini);\n"
     "           files are checked like the saver's settings page checks them; designs FOLDER makes\n"
     "           the Linux programs show that folder's designs instead of the File list (\"\" undoes it);\n"
     "           NAME is one of\n",
     true},
};

constexpr const char* kOptionsNote = "Options are written --name VALUE or --name=VALUE.\n";

// Each line of `synopsis` after "usage: " or as long an indent.
std::string SynopsisLines(const std::string& synopsis, bool& first) {
  std::string lines;
  for (size_t start = 0; start < synopsis.size();) {
    const size_t end = synopsis.find('\n', start) + 1;
    lines += (first ? "usage: " : "       ") + synopsis.substr(start, end - start);
    first = false;
    start = end;
  }
  return lines;
}

// Each setting that `config set` takes, with its range.
std::string SettingLines() {
  std::string text;
  for (const SettingRow& row : SettingTable()) {
    char line[160];
    const std::string name = row.valueName + std::string(" ") + std::to_string(row.lower) + "-" + std::to_string(row.upper);
    const std::string codes = row.flagWords.empty() ? "" : "; codes for " + FlagValues(row);
    std::snprintf(line, sizeof line, "             %-16s %s%s\n", name.c_str(), row.description, codes.c_str());
    text += line;
  }
  return text;
}

std::string Usage(const CommandHelp& help) {
  bool first = true;
  const std::string settings = help.listsSettings ? SettingLines() : "";
  return SynopsisLines(help.synopsis, first) + "\n" + help.description + settings + "\n" + kOptionsNote;
}

}  // namespace

std::string FullUsage() {
  std::string synopsis;
  std::string descriptions;
  bool first = true;
  for (const CommandHelp& help : kCommandHelp) {
    synopsis += SynopsisLines(help.synopsis, first);
    descriptions += help.description;
  }
  synopsis += SynopsisLines("vxf --help | --version | COMMAND --help\n", first);
  return synopsis + "\n" + descriptions + SettingLines() + "\n" + kOptionsNote;
}

std::optional<std::string> CommandUsage(const std::string& command) {
  for (const CommandHelp& help : kCommandHelp) {
    if (command == help.name) return Usage(help);
  }
  return std::nullopt;
}

}  // namespace mirabo::vxf
