// vxf config: edits the saver's settings file with the rules and messages of
// the settings pages.
#include <cstdlib>
#include <span>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/design_sources.h"
#include "arguments.h"
#include "backends/posix/bundled_designs.h"
#include "backends/posix/ini_profile.h"
#include "backends/posix/settings_location.h"
#include "backends/posix/std_file_opener.h"
#include "commands.h"
#include "console_messages.h"
#include "saver/saver_settings.h"
#include "saver/saver_texts.h"
#include "saver/setting_table.h"
#include "settings/list_page.h"
#include "settings/memory_dialog_controls.h"
#include "settings/page_profile.h"
#include "settings/whole_number.h"

namespace mirabo::vxf {
namespace {

// The pages' boxes become lines on stderr; the file dialog hands over the
// paths given on the command line.
class ConsolePageSite : public PageSite {
 public:
  void SetModified(bool /*modified*/) override {}
  // A file the reader refused gets the reader's reason too.
  void ShowMessage(const std::string& text, MessageIcon /*icon*/) override {
    const bool notADesign = text.rfind(kNotADesignFileHeading, 0) == 0;
    PrintBoxText(notADesign && readRefusal != nullptr && !readRefusal->empty() ? text + " (" + *readRefusal + ")"
                                                                               : text);
  }
  void ShowCaptionedMessage(const std::string& text, const std::string& /*caption*/) override { PrintBoxText(text); }
  FileDialogResult ChooseFiles(const std::string& /*filter*/, std::vector<std::string>& paths) override {
    paths = chosen;
    return FileDialogResult::kOk;
  }
  std::vector<std::string> chosen;
  const std::string* readRefusal = nullptr;
};

// Writes the file once the page's values are in the profile (which holds them
// in memory, where storing does not fail).
bool Save(IniProfile& profile, const std::string& path, const std::vector<std::string>& unstored) {
  if (!unstored.empty()) {
    // Our names are fine: only a value with a line break or a NUL is refused.
    std::fprintf(stderr, "vxf: %s cannot be stored: a value cannot hold a line break or a NUL\n",
                 unstored.front().c_str());
    return false;
  }
  std::string reason;
  if (profile.Save(path, &reason)) return true;
  std::fprintf(stderr, "vxf: %s: %s\n", path.c_str(), reason.c_str());
  return false;
}

int Show(IniProfile& profile) {
  for (const SettingRow& row : SettingTable()) std::printf("%s=%d\n", row.valueName, ReadSetting(profile, row.id));
  const std::string folder = profile.GetProfileString(kFileListSection, kDesignFolderValue, "");
  if (!folder.empty()) {
    std::printf("%s=%s\n", kDesignFolderValue, folder.c_str());
    std::printf("# On Linux the designs of %s take the place of the File list below.\n", kDesignFolderValue);
  }
  // The list as the saver reads it.
  const SaverSettings settings = ReadSaverSettings(profile, BundledDesigns(kMaxDesignFiles));
  for (int i = 0; i < settings.fileCount; ++i) {
    std::printf("%s=%s\n", DesignFileValueName(i).c_str(), settings.files[i].c_str());
  }
  return kExitOk;
}

// "PenSize, Rotation, ... or DrawStep": the names `set` takes.
std::string SettingNames() {
  std::string names;
  const std::span<const SettingRow> rows = SettingTable();
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) names += i + 1 == rows.size() ? " or " : ", ";
    names += rows[i].valueName;
  }
  return names;
}

// Other stored values outside their ranges are left as they are (the saver
// uses them as stored) but worth a word.
void WarnAboutStoredValuesOutOfRange(IniProfile& profile, const SettingRow& changed) {
  for (const SettingRow& row : SettingTable()) {
    const std::string* stored = profile.Find(kConfigSection, row.valueName);
    if (&row == &changed || stored == nullptr) continue;
    int value = 0;
    if (ParseWholeNumber(*stored, value) == WholeNumber::kInRange && value >= row.lower && value <= row.upper) continue;
    std::fprintf(stderr, "vxf: warning: the stored %s=%s is not a whole number from %d to %d; left as it is\n",
                 row.valueName, stored->c_str(), row.lower, row.upper);
  }
}

// Checks and changes one value; nothing else in the file changes.
int Set(IniProfile& profile, const std::string& path, const std::string& name, const std::string& value) {
  const SettingRow* row = FindSetting(name);
  if (row == nullptr) {
    std::fprintf(stderr, "vxf: no setting is named %s; the settings are %s\n", name.c_str(), SettingNames().c_str());
    return kExitUsage;
  }
  int number = 0;
  if (ParseWholeNumber(value, number) != WholeNumber::kInRange || number < row->lower || number > row->upper) {
    std::fprintf(stderr, "vxf: %s must be a whole number from %d to %d; got %s\n", row->valueName, row->lower,
                 row->upper, value.c_str());
    return kExitFailure;
  }
  WarnAboutStoredValuesOutOfRange(profile, *row);
  const bool stored = profile.WriteProfileInt(kConfigSection, row->valueName, number);
  return Save(profile, path, stored ? std::vector<std::string>() : std::vector<std::string>{row->valueName})
             ? kExitOk
             : kExitFailure;
}

int Files(IniProfile& profile, const std::string& path, const std::vector<std::string>& words) {
  MemoryDialogControls controls;
  ConsolePageSite site;
  StdFileOpener files;
  CListPage page(controls, site, files);
  site.readRefusal = &page.m_readRefusal;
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

// Stores the folder the Linux programs take their designs from; an empty
// path goes back to the File list.
int Designs(IniProfile& profile, const std::string& path, const std::string& folder) {
  std::string stored;
  if (!folder.empty()) {
    StdFileOpener files;
    std::vector<std::string> inFolder;
    if (!files.ListDesignFolder(folder, inFolder)) {
      std::fprintf(stderr, "vxf: %s: not a folder\n", folder.c_str());
      return kExitFailure;
    }
    RandomGenerator random;
    const ChosenDesigns chosen = ChooseDesigns({folder}, files, random);
    for (const std::string& refused : chosen.refused) std::fprintf(stderr, "vxf: warning: %s; left out\n", refused.c_str());
    if (chosen.designs == std::vector<std::string>{folder}) {
      std::fprintf(stderr, "vxf: %s: no design in it can be shown\n", folder.c_str());
      return kExitFailure;
    }
    // Stored absolute: the saver does not run from this folder.
    stored = std::filesystem::absolute(folder).lexically_normal().string();
  }
  const bool written = profile.WriteProfileString(kFileListSection, kDesignFolderValue, stored);
  return Save(profile, path, written ? std::vector<std::string>() : std::vector<std::string>{kDesignFolderValue})
             ? kExitOk
             : kExitFailure;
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
  std::string reason;
  if (!IniProfile::Load(path, profile, &reason)) {
    std::fprintf(stderr, "vxf: %s: %s\n", path.c_str(), reason.c_str());
    // What the saver shows then: the defaults and the bundled designs.
    if (command[0] == "show" && command.size() == 1) return Show(profile);
    return kExitFailure;
  }
  if (command[0] == "show" && command.size() == 1) return Show(profile);
  if (command[0] == "set" && command.size() == 3) return Set(profile, path, command[1], command[2]);
  if (command[0] == "designs" && command.size() == 2) return Designs(profile, path, command[1]);
  if (command[0] == "files" && command.size() >= 2) {
    return Files(profile, path, std::vector<std::string>(command.begin() + 1, command.end()));
  }
  return kExitUsage;
}

}  // namespace mirabo::vxf
