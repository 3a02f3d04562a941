#include "arguments.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace mirabo::vxf {
namespace {

template <typename T>
bool ParseWhole(const std::string& text, T& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end && !text.empty();
}

}  // namespace

Arguments::Arguments(std::vector<std::string> words, std::vector<std::string> optionNames) {
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    const bool isLong = word.rfind("--", 0) == 0;
    const bool isShort = word.size() == 2 && word[0] == '-' && std::isalpha(static_cast<unsigned char>(word[1]));
    if (!isLong && !isShort) {
      m_positional.push_back(word);
      continue;
    }
    const std::string name = word.substr(isLong ? 2 : 1);
    const bool known = std::find(optionNames.begin(), optionNames.end(), name) != optionNames.end();
    if (!known || i + 1 >= words.size() || Value(name)) {
      m_ok = false;
      return;
    }
    m_options.emplace_back(name, words[++i]);
  }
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

int32_t Arguments::Int(const std::string& name, int32_t fallback) {
  const auto text = Value(name);
  int32_t value = fallback;
  if (text && !ParseWhole(*text, value)) m_ok = false;
  return value;
}

uint32_t Arguments::Seed(const std::string& name, uint32_t fallback) {
  const auto text = Value(name);
  uint32_t value = fallback;
  if (text && !ParseWhole(*text, value)) m_ok = false;
  return value;
}

ScreenSize Arguments::Screen(const std::string& name, ScreenSize fallback) {
  const std::vector<ScreenSize> monitors = Monitors(name, {fallback});
  if (monitors.size() != 1) {
    m_ok = false;
    return fallback;
  }
  return monitors.front();
}

std::vector<ScreenSize> Arguments::Monitors(const std::string& name, const std::vector<ScreenSize>& fallback) {
  const auto text = Value(name);
  if (!text) return fallback;
  constexpr int kLargest = 100000;
  constexpr size_t kMostMonitors = 16;
  std::vector<ScreenSize> monitors;
  size_t start = 0;
  while (true) {
    const size_t plus = std::min(text->find('+', start), text->size());
    const std::string monitor = text->substr(start, plus - start);
    const size_t x = monitor.find('x');
    ScreenSize size;
    if (x == std::string::npos || !ParseWhole(monitor.substr(0, x), size.width) ||
        !ParseWhole(monitor.substr(x + 1), size.height) || size.width < 1 || size.height < 1 ||
        size.width > kLargest || size.height > kLargest || monitors.size() == kMostMonitors) {
      m_ok = false;
      return fallback;
    }
    monitors.push_back(size);
    if (plus == text->size()) return monitors;
    start = plus + 1;
  }
}

}  // namespace mirabo::vxf
