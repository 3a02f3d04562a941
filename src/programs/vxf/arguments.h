#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/screen_metrics.h"

namespace mirabo::vxf {

// A command's arguments after its name: positional words and --name VALUE
// (or -n VALUE) options. Any mistake makes the command print the usage and exit with 2.
class Arguments {
 public:
  Arguments(std::vector<std::string> words, std::vector<std::string> optionNames);

  bool ok() const { return m_ok; }
  const std::vector<std::string>& positional() const { return m_positional; }

  // The option's value parsed, or `fallback` when the option is absent. A
  // malformed value clears ok().
  std::string Text(const std::string& name, const std::string& fallback) const;
  int32_t Int(const std::string& name, int32_t fallback);
  uint32_t Seed(const std::string& name, uint32_t fallback);
  ScreenSize Screen(const std::string& name, ScreenSize fallback);
  // Monitors side by side from left to right: WxH[+WxH...].
  std::vector<ScreenSize> Monitors(const std::string& name, const std::vector<ScreenSize>& fallback);

 private:
  std::optional<std::string> Value(const std::string& name) const;

  bool m_ok = true;
  std::vector<std::string> m_positional;
  std::vector<std::pair<std::string, std::string>> m_options;
};

}  // namespace mirabo::vxf
