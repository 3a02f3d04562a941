// vxf: inspects design files and shows what the saver makes of them.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "commands.h"
#include "mirabo_version.h"
#include "saver/setting_table.h"

namespace {

constexpr const char* kUsage =
    "usage: vxf info FILE\n"
    "       vxf dump FILE [--reduction N]\n"
    "       vxf prepare FILE [--reduction N] [--rotation R] [--seed S] [--screen WxH]\n"
    "       vxf trace [--config FILE.ini] [--seed N] [--screen WxH[+WxH...]] [--preview PW] [--ticks N]\n"
    "       vxf render FILE -o OUT.png [--screen WxH] [--seed N] [--reduction N] [--rotation R] [--pen N]\n"
    "       vxf render [--config FILE.ini] --frames DIR [--ticks N] [--every K] [--screen WxH] [--seed N]\n"
    "                  [--preview PW]\n"
    "       vxf thumbnail [--size N] FILE OUT.png\n"
    "       vxf config [--config FILE.ini] show | set NAME VALUE | files list|add PATH...|remove N...|clear\n"
    "                  | designs FOLDER\n"
    "       vxf --help | --version\n"
    "\n"
    "  info     header, thread list, stitch counts and extent of a design file\n"
    "  dump     the normalised point list (X Y ATTR) and its box; size in percent (default 60)\n"
    "  prepare  one showing: the turned and placed point list, its box and offset\n"
    "           (defaults: reduction 60, rotation 1, seed 1, screen 1024x768)\n"
    "  trace    runs the saver without a display and prints what it draws, tick by tick\n"
    "           (defaults: the settings' defaults, a seed from the time, 1024x768, 1000 ticks;\n"
    "           --preview PW runs it in a preview of that width; monitors side by side,\n"
    "           WxH+WxH, run one saver window each, whose events follow a line \"window N\")\n"
    "  render   one showing of a design drawn completely, as a PNG (defaults: 1024x768, the\n"
    "           settings' defaults, a seed from the time); with --frames, the animation as\n"
    "           numbered PNG frames, one every K ticks (default 1)\n"
    "  thumbnail the design unturned on a transparent background, as a PNG whose longest side\n"
    "           is N pixels (16 to 2048, default 256), for file managers\n"
    "  config   shows or edits the settings (default file: $XDG_CONFIG_HOME/mirabokun/MiraboKun.ini);\n"
    "           files are checked like the saver's settings page checks them; designs FOLDER makes\n"
    "           the Linux programs show that folder's designs instead of the File list (\"\" undoes it);\n"
    "           NAME is one of\n";

// The usage, and each setting that `config set` takes with its range.
std::string Usage() {
  std::string text = kUsage;
  for (const mirabo::SettingRow& row : mirabo::SettingTable()) {
    char line[160];
    const std::string name = row.valueName + std::string(" ") + std::to_string(row.lower) + "-" + std::to_string(row.upper);
    const std::string codes = row.flagWords.empty() ? "" : "; codes for " + mirabo::FlagValues(row);
    std::snprintf(line, sizeof line, "             %-16s %s%s\n", name.c_str(), row.description, codes.c_str());
    text += line;
  }
  return text;
}

struct Command {
  const char* name;
  int (*run)(const std::vector<std::string>&);
};

constexpr Command kCommands[] = {
    {"info", mirabo::vxf::RunInfo},
    {"dump", mirabo::vxf::RunDump},
    {"prepare", mirabo::vxf::RunPrepare},
    {"trace", mirabo::vxf::RunTrace},
    {"render", mirabo::vxf::RunRender},
    {"thumbnail", mirabo::vxf::RunThumbnail},
    {"config", mirabo::vxf::RunConfig},
};

}  // namespace

int main(int argc, char** argv) {
  // A file size limit then fails a write like a full disk does, and is
  // reported, instead of ending the program halfway through a file.
  std::signal(SIGXFSZ, SIG_IGN);
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(Usage().c_str(), stdout);
    return mirabo::vxf::kExitOk;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("vxf %s\n", MIRABO_VERSION_STRING);
    return mirabo::vxf::kExitOk;
  }
  if (argc >= 2) {
    const std::vector<std::string> words(argv + 2, argv + argc);
    for (const Command& command : kCommands) {
      if (std::strcmp(argv[1], command.name) != 0) continue;
      const int status = command.run(words);
      if (status == mirabo::vxf::kExitUsage) std::fputs(Usage().c_str(), stderr);
      return status;
    }
  }
  std::fputs(Usage().c_str(), stderr);
  return mirabo::vxf::kExitUsage;
}
