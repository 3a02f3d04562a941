#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/input_file.h"

// No Windows header here, so that the native tests can check the choice.
namespace mirabo {

// The folder of a Windows path: everything before its last backslash.
std::string FolderOf(const std::string& path);

// The designs the installers put beside `defaultDesign`, in name order, at
// most `limit` of them: the list while the settings hold none. The default
// design itself counts only when nothing else is there: the installers copy the
// lettering under that name too, for lists that earlier versions stored. Empty
// when the folder holds no design or cannot be listed.
std::vector<std::string> InstalledDesigns(FileOpener& files, const std::string& defaultDesign, size_t limit);

}  // namespace mirabo
