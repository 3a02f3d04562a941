/*
 * Sorts the arguments after the switch into files and a window size, and stops at the first one it
 * cannot take. A size passes through ParseGeometry, which splits it, and ParseSide, which checks
 * each half.
 */
#include "app/viewer_arguments.h"

#include <charconv>

namespace mirabo {
namespace {

// X measures a window in 16 bits, and positions are signed.
constexpr int kLargestSide = 32767;

bool ParseSide(const std::string& text, int& side) {
  // from_chars skips no spaces and reports overflow as an error; comparing `end` with the text's
  // end refuses trailing characters, as in "640px".
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  return !text.empty() && error == std::errc() && end == text.data() + text.size() && side >= 1 &&
         side <= kLargestSide;
}

bool ParseGeometry(const std::string& text, int& width, int& height) {
  // The first x splits, so "640x480x2" leaves "480x2" for the height, which ParseSide refuses.
  const size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  return ParseSide(text.substr(0, x), width) && ParseSide(text.substr(x + 1), height);
}

}  // namespace

bool IsViewerSwitch(const std::string& argument) { return argument == "--window" || argument == "-window"; }
bool IsPlayerSwitch(const std::string& argument) { return argument == "--play" || argument == "-play"; }

bool ParseViewerArguments(const std::vector<std::string>& arguments, ViewerArguments& viewer, std::string& error) {
  viewer = ViewerArguments();
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // An empty argument counts as a file; testing for it first also keeps argument[0] within the
    // text.
    if (argument.empty() || argument[0] != '-') {
      viewer.files.push_back(argument);
      continue;
    }
    std::string value;
    if (argument == "--geometry" || argument == "-geometry") {
      if (i + 1 == arguments.size()) {
        error = "--geometry needs a size, WIDTHxHEIGHT";
        return false;
      }
      value = arguments[++i];
    } else if (argument.rfind("--geometry=", 0) == 0 || argument.rfind("-geometry=", 0) == 0) {
      value = argument.substr(argument.find('=') + 1);
    } else {
      error = "unknown option " + argument + " (mirabokun --help lists them)";
      return false;
    }
    // A repeated --geometry overwrites the earlier size, so the last one holds.
    if (!ParseGeometry(value, viewer.width, viewer.height)) {
      error = "--geometry takes WIDTHxHEIGHT, each 1 to " + std::to_string(kLargestSide) + "; got " + value;
      return false;
    }
  }
  return true;
}

}  // namespace mirabo
