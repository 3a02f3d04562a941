/*
 * Sorts a command's words into positional words and options once, in the constructor, and parses
 * an option's value later, when a getter asks for it. The numeric and size getters record a bad
 * value through Refuse and hand back the fallback, so a command can ask for all it needs and then
 * test ok() once before using any of it. Since the first mistake is the one kept, the order of
 * these calls decides which one the user reads.
 */
#include "arguments.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <utility>

#include "backends/posix/printable_name.h"
#include "commands.h"

namespace mirabo::vxf {
namespace {

constexpr int kLargestSide = 100000;
constexpr size_t kMostMonitors = 16;

template <typename T>
bool ParseWhole(const std::string& text, T& value) {
  // from_chars skips no blanks and takes no plus sign, and stop must reach the end: "12" passes, "
  // 12" and "12px" do not. A number too large for T is an error, as is a minus sign when T is
  // unsigned.
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end && !text.empty();
}

// WxH[+WxH...]; none when malformed, out of range or too many.
std::optional<std::vector<ScreenSize>> ParseMonitors(const std::string& text) {
  std::vector<ScreenSize> monitors;
  size_t start = 0;
  while (true) {
    // Without a further plus the monitor runs to the end of the text, which also ends the loop.
    // 800x600+640x480 gives plus = 7, then start = 8 and plus = 15, the size. A trailing plus
    // leaves an empty last monitor, refused for want of an x.
    const size_t plus = std::min(text.find('+', start), text.size());
    const std::string monitor = text.substr(start, plus - start);
    const size_t x = monitor.find('x');
    ScreenSize size;
    // The count is tested before the push, so sixteen monitors pass and a seventeenth refuses the
    // whole text.
    if (x == std::string::npos || !ParseWhole(monitor.substr(0, x), size.width) ||
        !ParseWhole(monitor.substr(x + 1), size.height) || size.width < 1 || size.height < 1 ||
        size.width > kLargestSide || size.height > kLargestSide || monitors.size() == kMostMonitors) {
      return std::nullopt;
    }
    monitors.push_back(size);
    if (plus == text.size()) return monitors;
    start = plus + 1;
  }
}

// A value as the message shows it: an empty one would vanish.
std::string Shown(const std::string& value) { return value.empty() ? "\"\"" : value; }

// " from 16 to 2048", " from 0 up" or nothing, as the bounds say.
std::string RangeWords(int32_t lower, int32_t upper) {
  constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  if (lower == kLeast && upper == kMost) return "";
  if (upper == kMost) return " from " + std::to_string(lower) + " up";
  return " from " + std::to_string(lower) + " to " + std::to_string(upper);
}

}  // namespace

Arguments::Arguments(std::string command, std::vector<std::string> words, std::vector<std::string> optionNames)
    : m_command(std::move(command)) {
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    const bool isLong = word.rfind("--", 0) == 0;
    // Only a letter after the dash makes an option, so -5 and a lone dash stay positional words.
    const bool isShort = word.size() == 2 && word[0] == '-' && std::isalpha(static_cast<unsigned char>(word[1]));
    if (!isLong && !isShort) {
      m_positional.push_back(word);
      continue;
    }
    std::string name = word.substr(isLong ? 2 : 1);
    std::optional<std::string> value;
    if (const size_t equals = name.find('='); isLong && equals != std::string::npos) {
      // Taken before the name is cut, and split at the first equals sign: --config=a=b gives the
      // value a=b.
      value = name.substr(equals + 1);
      name.resize(equals);
    }
    const std::string option = (isLong ? "--" : "-") + name;
    // Names are compared without their dashes, so -n and --n are one option, for the repeat check
    // below too.
    if (std::find(optionNames.begin(), optionNames.end(), name) == optionNames.end()) {
      Refuse(m_command + " has no option " + option);
      return;
    }
    if (Value(name)) {
      Refuse(option + " is given twice");
      return;
    }
    if (!value && i + 1 >= words.size()) {
      Refuse(option + " needs a value");
      return;
    }
    // The next word is taken as it stands, even with a leading dash, so --reduction -5 works; the
    // increment keeps it from being read again as a word of its own.
    if (!value) value = words[++i];
    m_options.emplace_back(name, *value);
  }
}

void Arguments::Refuse(const std::string& what) {
  // Parsing stops at a bad option, so positional words may be missing afterwards; keeping the
  // first mistake hides the complaint ExpectPositional would then add. An empty text would leave
  // ok() true.
  if (m_mistake.empty()) m_mistake = what;
}

void Arguments::ExpectPositional(const std::vector<const char*>& names) {
  if (m_positional.size() < names.size()) {
    Refuse(m_command + " needs " + names[m_positional.size()]);
  } else if (m_positional.size() > names.size()) {
    Refuse("unexpected word " + Shown(m_positional[names.size()]));
  }
}

int Arguments::ReportMistake() const { return ReportUsageMistake(m_mistake, "vxf " + m_command + " --help"); }

int ReportUsageMistake(const std::string& what, const std::string& helpCommand) {
  std::fprintf(stderr, "vxf: %s (%s shows the usage)\n", PrintableName(what).c_str(), helpCommand.c_str());
  return kExitUsage;
}

std::optional<std::string> Arguments::Value(const std::string& name) const {
  for (const auto& [optionName, value] : m_options) {
    if (optionName == name) return value;
  }
  return std::nullopt;
}

std::string Arguments::Text(const std::string& name, const std::string& fallback) const {
  return Value(name).value_or(fallback);
}

// The bounds apply to a value that was given; the fallback is returned unchecked.
int32_t Arguments::Int(const std::string& name, int32_t fallback, int32_t lower, int32_t upper) {
  const auto text = Value(name);
  int32_t value = fallback;
  if (text && (!ParseWhole(*text, value) || value < lower || value > upper)) {
    Refuse("--" + name + " takes a whole number" + RangeWords(lower, upper) + "; got " + Shown(*text));
    // value may by now hold a refused number, such as the 12 of 12px, so the fallback itself is
    // returned.
    return fallback;
  }
  return value;
}

uint32_t Arguments::Seed(const std::string& name, uint32_t fallback) {
  const auto text = Value(name);
  uint32_t value = fallback;
  if (text && !ParseWhole(*text, value)) {
    Refuse("--" + name + " takes a whole number from 0 to 4294967295; got " + Shown(*text));
    return fallback;
  }
  return value;
}

ScreenSize Arguments::Screen(const std::string& name, ScreenSize fallback) {
  const auto text = Value(name);
  if (!text) return fallback;
  const auto monitors = ParseMonitors(*text);
  // ParseMonitors accepts a list, so a second monitor has to be refused here.
  if (!monitors || monitors->size() != 1) {
    Refuse("--" + name + " takes WxH, each from 1 to " + std::to_string(kLargestSide) + "; got " + Shown(*text));
    return fallback;
  }
  return monitors->front();
}

std::vector<ScreenSize> Arguments::Monitors(const std::string& name, const std::vector<ScreenSize>& fallback) {
  const auto text = Value(name);
  if (!text) return fallback;
  const auto monitors = ParseMonitors(*text);
  if (!monitors) {
    Refuse("--" + name + " takes WxH or up to " + std::to_string(kMostMonitors) + " monitors WxH+WxH..., each from 1 to " +
           std::to_string(kLargestSide) + "; got " + Shown(*text));
    return fallback;
  }
  return *monitors;
}

}  // namespace mirabo::vxf
