#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/screen_metrics.h"

namespace mirabo::vxf {

// A command's arguments after its name: positional words and options,
// --name VALUE, --name=VALUE or -n VALUE. The first mistake found, in the
// words or in a value, is kept to be reported on one line.
class Arguments {
 public:
  Arguments(std::string command, std::vector<std::string> words, std::vector<std::string> optionNames);

  bool ok() const { return m_mistake.empty(); }
  const std::vector<std::string>& positional() const { return m_positional; }

  // Notes a mistake the command found; only the first one is reported.
  void Refuse(const std::string& what);
  // Refuses a count of positional words other than one per name given
  // ("a design file", ...), naming the first missing or the first extra.
  void ExpectPositional(const std::vector<const char*>& names);
  // Prints the mistake as one line with where to see the command's usage;
  // returns the exit status of a wrong command line.
  int ReportMistake() const;

  // The option's value parsed, or `fallback` when the option is absent. A
  // malformed or out-of-range value is refused.
  std::string Text(const std::string& name, const std::string& fallback) const;
  int32_t Int(const std::string& name, int32_t fallback, int32_t lower = std::numeric_limits<int32_t>::min(),
              int32_t upper = std::numeric_limits<int32_t>::max());
  uint32_t Seed(const std::string& name, uint32_t fallback);
  ScreenSize Screen(const std::string& name, ScreenSize fallback);
  // Monitors side by side from left to right: WxH[+WxH...].
  std::vector<ScreenSize> Monitors(const std::string& name, const std::vector<ScreenSize>& fallback);

 private:
  std::optional<std::string> Value(const std::string& name) const;

  std::string m_command;
  std::string m_mistake;
  std::vector<std::string> m_positional;
  std::vector<std::pair<std::string, std::string>> m_options;
};

// Prints a mistake in the command line as one line on stderr, with the
// command that shows the usage ("vxf render --help"); returns the exit status
// of a wrong command line.
int ReportUsageMistake(const std::string& what, const std::string& helpCommand);

}  // namespace mirabo::vxf
