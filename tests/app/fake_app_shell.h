/*
 * Answers the shell's questions from the files and parent windows a test fills in, and records the
 * calls for it to check.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/app_shell.h"

namespace mirabo::test {

// A desktop of files and parent windows that tests lay out.
class FakeAppShell : public AppShell {
 public:
  void ShowAboutBox() override { ++aboutBoxes; }
  void ShowSettingsSheet() override { ++settingsSheets; }
  bool FileExists(const std::string& path) override {
    // Noted before the answer, so missing files and repeated questions are listed too, in call
    // order.
    examined.push_back(path);
    return files.count(path) == 1;
  }
  bool GetParentClientRect(uintptr_t parent, Rect& client) override {
    const auto found = parents.find(parent);
    // An unknown parent leaves the caller's rectangle untouched.
    if (found == parents.end()) return false;
    client = found->second;
    return true;
  }

  std::set<std::string> files;
  std::map<uintptr_t, Rect> parents;
  std::vector<std::string> examined;
  int aboutBoxes = 0;
  int settingsSheets = 0;
};

}  // namespace mirabo::test
