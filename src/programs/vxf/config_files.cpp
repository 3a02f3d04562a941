// The design list edited on the command line. It keeps the settings page's
// limits and checks, but only for the files being added: the page's apply
// checks the whole list, which here would leave a list with a file since
// gone, or with none, no way to be mended. An empty list is stored as no
// list, which the saver takes for the bundled designs.
#include "config_files.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>

#include "backends/posix/ini_document.h"
#include "backends/posix/printable_name.h"
#include "backends/posix/std_file_opener.h"
#include "commands.h"
#include "console_messages.h"
#include "design/vxf_format.h"
#include "design/vxf_reader.h"
#include "saver/saver_settings.h"
#include "saver/saver_texts.h"
#include "settings/page_texts.h"
#include "settings_saving.h"
#include "stored_path.h"

namespace mirabo::vxf {
namespace {

// File01 up to the first empty value, as the settings page shows the list.
std::vector<std::string> ReadList(IniProfile& profile) {
  std::vector<std::string> list;
  for (int i = 0; i < kMaxDesignFiles; ++i) {
    std::string path = profile.GetProfileString(kFileListSection, DesignFileValueName(i), "");
    if (path.empty()) break;
    list.push_back(std::move(path));
  }
  return list;
}

// All twenty values, the empty ones included, so that no stale value outlives
// a shorter list; an empty list removes them, as an empty File01 would be a
// missing file to the saver. The values that could not be written.
std::vector<std::string> StoreList(IniProfile& profile, const std::vector<std::string>& list) {
  std::vector<std::string> unstored;
  for (int i = 0; i < kMaxDesignFiles; ++i) {
    const std::string name = DesignFileValueName(i);
    const size_t index = static_cast<size_t>(i);
    if (list.empty()) {
      profile.Remove(kFileListSection, name);
    } else if (!profile.WriteProfileString(kFileListSection, name, index < list.size() ? list[index] : "")) {
      unstored.push_back(list[index]);
    }
  }
  return unstored;
}

// What keeps the saver from showing the design at `path`, as the settings
// page would say it; none when it can be shown.
std::optional<std::string> Refusal(FileOpener& files, const std::string& path, CStitchPoint* points) {
  const std::unique_ptr<InputFile> file = files.OpenForReading(path);
  if (!file) return kFileNotFoundHeading + path;
  const VxfReadResult read = ReadVxf(*file, points);
  if (read.status != VxfReadStatus::kOk) {
    return kNotADesignFileHeading + path + " (" + DescribeVxfReadStatus(read.status) + ")";
  }
  // The page's limit on the header's count, beside the reader's on the data.
  if (read.header.stitchCount > kMaxStitches) {
    return kNotADesignFileHeading + path + " (the header counts " + std::to_string(read.header.stitchCount) +
           " stitches, more than " + std::to_string(kMaxStitches) + ")";
  }
  return std::nullopt;
}

// Adds the files to the list when every one of them can be shown; else names
// each that cannot.
bool Add(std::vector<std::string>& list, const std::vector<std::string>& added) {
  // Refused before anything is read: no settings value can name them.
  for (const std::string& path : added) {
    if (path.empty()) {
      std::fprintf(stderr, "vxf: an empty path names no file\n");
      return false;
    }
    if (HoldsLineBreakOrNul(path)) {
      ReportUnstorable(path);
      return false;
    }
  }
  if (list.size() + added.size() > kMaxDesignFiles) {
    char text[128];
    std::snprintf(text, sizeof text, kTooManyFilesFormat, kMaxDesignFiles);
    PrintBoxText(text);
    return false;
  }
  StdFileOpener files;
  const std::unique_ptr<CStitchPoint[]> points(new CStitchPoint[kPointCapacity]);
  bool allShown = true;
  for (const std::string& path : added) {
    const std::string stored = StoredPath(path);
    if (const std::optional<std::string> refusal = Refusal(files, stored, points.get())) {
      PrintBoxText(*refusal);
      allShown = false;
    }
    list.push_back(stored);
  }
  return allShown;
}

// Removes the entries numbered from 1, whatever the files' state.
bool Remove(std::vector<std::string>& list, const std::vector<std::string>& numbers) {
  std::set<size_t> removed;
  for (const std::string& word : numbers) {
    const long number = std::atol(word.c_str());
    if (word.find_first_not_of("0123456789") != std::string::npos || number < 1 ||
        number > static_cast<long>(list.size())) {
      std::fprintf(stderr, "vxf: no file number %s in the list\n", PrintableName(word).c_str());
      return false;
    }
    removed.insert(static_cast<size_t>(number - 1));
  }
  for (auto index = removed.rbegin(); index != removed.rend(); ++index) {
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(*index));
  }
  return true;
}

}  // namespace

int RunConfigFiles(IniProfile& profile, const std::string& path, const std::vector<std::string>& words) {
  std::vector<std::string> list = ReadList(profile);
  const std::string& action = words[0];
  const std::vector<std::string> rest(words.begin() + 1, words.end());
  if (action == "list") {
    for (size_t i = 0; i < list.size(); ++i) std::printf("%zu %s\n", i + 1, list[i].c_str());
    return kExitOk;
  }
  if (action == "add") {
    if (!Add(list, rest)) return kExitFailure;
  } else if (action == "remove") {
    if (!Remove(list, rest)) return kExitFailure;
  } else {  // clear, the one action left once the words are checked
    list.clear();
  }
  return SaveSettings(profile, path, StoreList(profile, list)) ? kExitOk : kExitFailure;
}

}  // namespace mirabo::vxf
