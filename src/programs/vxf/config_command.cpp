// vxf config: edits the saver's settings file with the rules and messages of
// the settings pages.
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "app/design_sources.h"
#include "arguments.h"
#include "backends/posix/bundled_designs.h"
#include "backends/posix/ini_profile.h"
#include "backends/posix/printable_name.h"
#include "backends/posix/settings_location.h"
#include "backends/posix/std_file_opener.h"
#include "commands.h"
#include "config_files.h"
#include "saver/saver_settings.h"
#include "saver/setting_table.h"
#include "settings/whole_number.h"
#include "settings_saving.h"
#include "stored_path.h"

namespace mirabo::vxf {
namespace {

// Prints a line for each row of the table, whether or not the file stores that value, so the
// output shows the settings in effect.
int Show(IniProfile& profile) {
  for (const SettingRow& row : SettingTable()) std::printf("%s=%d\n", row.valueName, ReadSetting(profile, row.id));
  const std::string folder = profile.GetProfileString(kFileListSection, kDesignFolderValue, "");
  if (!folder.empty()) {
    std::printf("%s=%s\n", kDesignFolderValue, folder.c_str());
    std::printf("# On Linux the designs of %s take the place of the File list below.\n", kDesignFolderValue);
  }
  // The list as the saver reads it.
  const SaverSettings settings = ReadSaverSettings(profile, BundledDesigns(kMaxDesignFiles));
  // Index 0 is File01. With no list stored, the bundled designs passed above are what gets
  // printed.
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
    // The last name gets " or ", the ones between get a comma: three rows A, B, C give "A, B or
    // C", and a single row gets no separator.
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
    // The row being set is recognised by its address, so `changed` must be a row of the table
    // itself, not a copy. Its old value is about to be replaced and needs no warning; a value that
    // is not stored needs none either.
    if (&row == &changed || stored == nullptr) continue;
    int value = 0;
    // `value` is compared only after the parse succeeded, so text that is no number, or one too
    // large for an int, gets the warning too.
    if (ParseWholeNumber(*stored, value) == WholeNumber::kFitsInt && value >= row.lower && value <= row.upper) continue;
    std::fprintf(stderr, "vxf: warning: the stored %s=%s is not a whole number from %d to %d; left as it is\n",
                 row.valueName, PrintableName(*stored).c_str(), row.lower, row.upper);
  }
}

// Checks and changes one value; nothing else in the file changes.
int Set(IniProfile& profile, const std::string& path, const SettingRow& row, const std::string& value) {
  int number = 0;
  // Both limits are allowed: for a range of 1 to 10, 1 and 10 pass while 0 and 11 are refused. The
  // refusal comes before the profile is touched, so the file stays as it was.
  if (ParseWholeNumber(value, number) != WholeNumber::kFitsInt || number < row.lower || number > row.upper) {
    std::fprintf(stderr, "vxf: %s must be a whole number from %d to %d; got %s\n", row.valueName, row.lower,
                 row.upper, PrintableName(value).c_str());
    return kExitFailure;
  }
  WarnAboutStoredValuesOutOfRange(profile, row);
  const bool stored = profile.WriteProfileInt(kConfigSection, row.valueName, number);
  // SaveSettings takes the names of what could not be written; an empty list means that the value
  // went into the profile.
  return SaveSettings(profile, path, stored ? std::vector<std::string>() : std::vector<std::string>{row.valueName})
             ? kExitOk
             : kExitFailure;
}

// Stores the folder the Linux programs take their designs from; an empty
// path goes back to the File list.
int Designs(IniProfile& profile, const std::string& path, const std::string& given) {
  const std::string folder = StoredPath(given);
  // An empty folder skips the checks and is stored as it is, which is how the setting is switched
  // off.
  if (!folder.empty()) {
    StdFileOpener files;
    std::vector<std::string> inFolder;
    if (!files.ListDesignFolder(folder, inFolder)) {
      std::fprintf(stderr, "vxf: %s: not a folder\n", PrintableName(folder).c_str());
      return kExitFailure;
    }
    // The designs are chosen here just to test the folder. The choice is thrown away, so the state
    // of the generator does not matter.
    RandomGenerator random;
    const ChosenDesigns chosen = ChooseDesigns({folder}, files, random);
    for (const std::string& refused : chosen.refused) {
      std::fprintf(stderr, "vxf: warning: %s; left out\n", PrintableName(refused).c_str());
    }
    // Getting back the folder's own path as the single entry means that nothing in it could be
    // chosen. Single refused designs only cause warnings; this case stops the change.
    if (chosen.designs == std::vector<std::string>{folder}) {
      std::fprintf(stderr, "vxf: %s: no design in it can be shown\n", PrintableName(folder).c_str());
      return kExitFailure;
    }
  }
  const bool written = profile.WriteProfileString(kFileListSection, kDesignFolderValue, folder);
  // Unlike Set, this passes the folder's path, not the value's name, as the thing that could not
  // be stored.
  return SaveSettings(profile, path, written ? std::vector<std::string>() : std::vector<std::string>{folder})
             ? kExitOk
             : kExitFailure;
}

// Refuses `words` after `action` unless there are from `least` to `most`.
void ExpectWords(Arguments& args, const std::string& action, const std::vector<std::string>& words, size_t least,
                 size_t most, const char* needed) {
  if (words.size() < least) {
    args.Refuse("config " + action + " needs " + needed);
  } else if (words.size() > most) {
    // `most` is also the index of the first extra word: with `most` 2, the words A, 1, x are
    // refused naming x. With kAny this branch is not reached.
    args.Refuse("unexpected word " + words[most]);
  }
}

// Refuses words after "config" (and its option) that make no command. The
// setting that `set` names, else none.
const SettingRow* CheckCommandWords(const std::vector<std::string>& command, Arguments& args) {
  if (command.empty()) {
    args.Refuse("config needs show, set, files or designs");
    return nullptr;
  }
  const std::string& action = command[0];
  const std::vector<std::string> rest(command.begin() + 1, command.end());
  constexpr size_t kAny = SIZE_MAX;
  if (action == "show") {
    ExpectWords(args, action, rest, 0, 0, "");
  } else if (action == "designs") {
    ExpectWords(args, action, rest, 1, 1, "FOLDER (\"\" for none)");
  } else if (action == "set") {
    ExpectWords(args, action, rest, 2, 2, "NAME VALUE");
    // `rest` may be empty here, as ExpectWords notes the mistake without stopping. A null row
    // always goes with a noted mistake, which RunConfig relies on when it dereferences the result.
    const SettingRow* row = rest.empty() ? nullptr : FindSetting(rest[0]);
    if (row == nullptr && !rest.empty()) {
      args.Refuse("no setting is named " + rest[0] + "; the settings are " + SettingNames());
    }
    return row;
  } else if (action == "files") {
    const std::string files = rest.empty() ? "" : rest[0];
    // The offset is 0 for an empty `rest`, as begin() + 1 would then pass the end. A bare "files"
    // leaves `files` empty and falls through to the refusal below.
    const std::vector<std::string> items(rest.begin() + (rest.empty() ? 0 : 1), rest.end());
    if (files == "list" || files == "clear") {
      ExpectWords(args, "files " + files, items, 0, 0, "");
    } else if (files == "add" || files == "remove") {
      // Just the number of words is checked here; whether each N is an entry of the list is found
      // out in RunConfigFiles, once the list is read.
      ExpectWords(args, "files " + files, items, 1, kAny, files == "add" ? "PATH..." : "N...");
    } else {
      args.Refuse("config files takes list, add PATH..., remove N... or clear");
    }
  } else {
    args.Refuse("config has no action " + action + "; it takes show, set, files or designs");
  }
  return nullptr;
}

}  // namespace

// The words are checked in full before the settings file is opened, so a wrong command line is
// reported as such even when the file cannot be read.
int RunConfig(const std::vector<std::string>& words) {
  Arguments args("config", words, {"config"});
  const std::string path = args.Text("config", DefaultSettingsPath());
  const std::vector<std::string>& command = args.positional();
  const SettingRow* row = CheckCommandWords(command, args);
  if (!args.ok()) return args.ReportMistake();
  if (path.empty()) {
    std::fprintf(stderr, "vxf: no settings file: set HOME or XDG_CONFIG_HOME, or give --config FILE.ini\n");
    return kExitFailure;
  }
  IniProfile profile;
  std::string reason;
  const bool loaded = IniProfile::Load(path, profile, &reason);
  if (!loaded) std::fprintf(stderr, "vxf: %s: %s\n", PrintableName(path).c_str(), reason.c_str());
  // What the saver shows then: the defaults and the bundled designs.
  if (command[0] == "show") return Show(profile);
  // Only `show` goes on after a failed load. A change would save a profile that lacks what the
  // file holds.
  if (!loaded) return kExitFailure;
  // ok() above guarantees a found row and exactly two words after "set", so `*row` and command[2]
  // exist.
  if (command[0] == "set") return Set(profile, path, *row, command[2]);
  if (command[0] == "designs") return Designs(profile, path, command[1]);
  // "files" is the one action left, and it has at least one word after it, which RunConfigFiles
  // reads as words[0].
  return RunConfigFiles(profile, path, std::vector<std::string>(command.begin() + 1, command.end()));
}

}  // namespace mirabo::vxf
