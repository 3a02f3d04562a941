// vxf: inspects design files and shows what the saver makes of them.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "arguments.h"
#include "commands.h"
#include "mirabo_version.h"
#include "usage_text.h"

namespace {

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

bool IsHelp(const std::string& word) { return word == "--help" || word == "-h"; }

}  // namespace

int main(int argc, char** argv) {
  // A file size limit then fails a write like a full disk does, and is
  // reported, instead of ending the program halfway through a file.
  std::signal(SIGXFSZ, SIG_IGN);
  if (argc < 2) return mirabo::vxf::ReportUsageMistake("no command given", "vxf --help");
  const std::string first = argv[1];
  const std::vector<std::string> words(argv + 2, argv + argc);
  if (IsHelp(first) || first == "--version") {
    if (!words.empty()) return mirabo::vxf::ReportUsageMistake(first + " takes nothing after it; got " + words[0], "vxf --help");
    if (first == "--version") {
      std::printf("vxf %s\n", MIRABO_VERSION_STRING);
    } else {
      std::fputs(mirabo::vxf::FullUsage().c_str(), stdout);
    }
    return mirabo::vxf::kExitOk;
  }
  for (const Command& command : kCommands) {
    if (first != command.name) continue;
    if (std::any_of(words.begin(), words.end(), IsHelp)) {
      std::fputs(mirabo::vxf::CommandUsage(first)->c_str(), stdout);
      return mirabo::vxf::kExitOk;
    }
    return command.run(words);
  }
  return mirabo::vxf::ReportUsageMistake("unknown command " + first, "vxf --help");
}
