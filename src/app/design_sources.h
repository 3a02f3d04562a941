#pragma once

#include <string>
#include <vector>

#include "platform/input_file.h"
#include "platform/profile.h"
#include "platform/random_generator.h"

namespace mirabo {

// Where the Linux programs may take their designs from instead of the File
// list: the --designs paths, else a folder stored in the design list section
// as "Folder" (a value the Windows saver never reads).
inline constexpr const char* kDesignFolderValue = "Folder";

// The designs named by files and folders: a file as it is, a folder's design
// files in name order. Up to twenty names are all read; from more, names are
// drawn at random with `random` and read one by one until twenty are usable
// or every name has been drawn, so that no other file is opened. Files the
// saver's reader refuses are left out, each named once in `refused` ("PATH:
// reason"); those taken are listed in name order. When nothing usable is
// found, the sources themselves are the list, so that start-up reports them
// like missing files.
struct ChosenDesigns {
  std::vector<std::string> designs;
  std::vector<std::string> refused;
};
ChosenDesigns ChooseDesigns(const std::vector<std::string>& sources, FileOpener& files, RandomGenerator& random);

// The sources a run takes its designs from: the given ones, else the stored
// folder; none when the File list stands.
std::vector<std::string> DesignSources(Profile& profile, const std::vector<std::string>& given);

// Puts `designs` in the place of the File list for this run (the profile is
// not saved).
void ReplaceDesignList(Profile& profile, const std::vector<std::string>& designs);

}  // namespace mirabo
