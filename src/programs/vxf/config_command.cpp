// vxf config: edits the saver's settings file with the rules and messages of
// the settings pages.
#include <cstdlib>
#include <span>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "arguments.h"
#include "backends/posix/bundled_designs.h"
#include "backends/posix/ini_profile.h"
#include "backends/posix/settings_location.h"
#include "backends/posix/std_file_opener.h"
#include "commands.h"
#include "console_messages.h"
#include "saver/saver_settings.h"
#include "saver/setting_table.h"
#include "settings/list_page.h"
#include "settings/memory_dialog_controls.h"
#include "settings/option_page.h"
#include "settings/page_profile.h"

namespace mirabo::vxf {
namespace {

// The pages' boxes become lines on stderr; the file dialog hands over the
// paths given on the command line.
class ConsolePageSite : public PageSite {
 public:
  void SetModified(bool /*modified*/) override {}
  void ShowMessage(const std::string& text, MessageIcon /*icon*/) override { PrintBoxText(text); }
  void ShowCaptionedMessage(const std::string& text, const std::string& /*caption*/) override { PrintBoxText(text); }
  FileDialogResult ChooseFiles(const std::string& /*filter*/, std::vector<std::string>& paths) override {
    paths = chosen;
    return FileDialogResult::kOk;
  }
  std::vector<std::string> chosen;
};

// "0, 1 or 2": the codes a radio group takes.
std::string CodeList(const SettingRow& row) {
  std::string text;
  for (int code = row.lower; code <= row.upper; ++code) {
    if (code > row.lower) text += code == row.upper ? " or " : ", ";
    text += std::to_string(code);
  }
  return text;
}

// Writes the file once the page's values are in the profile (which holds them
// in memory, where storing does not fail).
bool Save(IniProfile& profile, const std::string& path, const std::vector<std::string>& unstored) {
  if (unstored.empty() && profile.Save(path)) return true;
  std::fprintf(stderr, "vxf: %s: cannot write the settings file\n", path.c_str());
  return false;
}

int Show(IniProfile& profile) {
  for (const SettingRow& row : SettingTable()) std::printf("%s=%d\n", row.valueName, ReadSetting(profile, row.id));
  // The list as the saver reads it.
  const SaverSettings settings = ReadSaverSettings(profile, BundledDesigns(kMaxDesignFiles));
  for (int i = 0; i < settings.fileCount; ++i) {
    std::printf("%s=%s\n", DesignFileValueName(i).c_str(), settings.files[i].c_str());
  }
  return kExitOk;
}

int Set(IniProfile& profile, const std::string& path, const std::string& name, const std::string& value) {
  MemoryDialogControls controls;
  ConsolePageSite site;
  COptionPage page(controls, site);
  LoadOptions(profile, page);
  page.OnInitDialog();

  const SettingRow* row = FindSetting(name);
  if (row == nullptr) return kExitUsage;
  bool picked = true;
  if (row->control == SettingControl::kNumberBox) {
    controls.SetText(row->editId, value);
  } else {
    // A radio group: the value picks one of its codes.
    const std::span<const int> ids = row->radioIds;
    size_t code = ids.size();
    for (size_t i = 0; i < ids.size(); ++i) {
      if (value == std::to_string(i)) code = i;
    }
    picked = code < ids.size();
    if (!picked) std::fprintf(stderr, "vxf: %s takes %s\n", name.c_str(), CodeList(*row).c_str());
    for (size_t i = 0; picked && i < ids.size(); ++i) controls.SetChecked(ids[i], i == code);
  }
  if (!picked || !page.OnKillActive() || !page.OnApply()) return kExitFailure;
  return Save(profile, path, StoreOptions(profile, page)) ? kExitOk : kExitFailure;
}

int Files(IniProfile& profile, const std::string& path, const std::vector<std::string>& words) {
  MemoryDialogControls controls;
  ConsolePageSite site;
  StdFileOpener files;
  CListPage page(controls, site, files);
  LoadDesignList(profile, page);
  page.OnInitDialog();

  const std::string& action = words[0];
  const std::vector<std::string> rest(words.begin() + 1, words.end());
  if (action == "list" && rest.empty()) {
    for (size_t i = 0; i < controls.items.size(); ++i) std::printf("%zu %s\n", i + 1, controls.items[i].c_str());
    return kExitOk;
  }
  if (action == "add" && !rest.empty()) {
    // Stored absolute: the saver does not run from this folder.
    for (const std::string& added : rest) site.chosen.push_back(std::filesystem::absolute(added).string());
    page.OnAdd();
  } else if (action == "remove" && !rest.empty()) {
    for (const std::string& word : rest) {
      const int number = std::atoi(word.c_str());
      if (word.find_first_not_of("0123456789") != std::string::npos || number < 1 ||
          number > static_cast<int>(controls.items.size())) {
        std::fprintf(stderr, "vxf: no file number %s in the list\n", word.c_str());
        return kExitFailure;
      }
      controls.selected.insert(number - 1);
    }
    page.OnDelete();
  } else if (action == "clear" && rest.empty()) {
    page.OnDeleteAll();
  } else {
    return kExitUsage;
  }
  if (!page.OnApply()) return kExitFailure;
  return Save(profile, path, StoreDesignList(profile, page)) ? kExitOk : kExitFailure;
}

}  // namespace

int RunConfig(const std::vector<std::string>& words) {
  Arguments args(words, {"config"});
  const std::string path = args.Text("config", DefaultSettingsPath());
  const std::vector<std::string>& command = args.positional();
  if (!args.ok() || command.empty()) return kExitUsage;
  if (path.empty()) {
    std::fprintf(stderr, "vxf: no settings file: set HOME or XDG_CONFIG_HOME, or give --config FILE.ini\n");
    return kExitFailure;
  }
  IniProfile profile;
  if (!IniProfile::Load(path, profile)) {
    std::fprintf(stderr, "vxf: %s: cannot read the settings file\n", path.c_str());
    return kExitFailure;
  }
  if (command[0] == "show" && command.size() == 1) return Show(profile);
  if (command[0] == "set" && command.size() == 3) return Set(profile, path, command[1], command[2]);
  if (command[0] == "files" && command.size() >= 2) {
    return Files(profile, path, std::vector<std::string>(command.begin() + 1, command.end()));
  }
  return kExitUsage;
}

}  // namespace mirabo::vxf
