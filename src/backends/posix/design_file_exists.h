#pragma once

#include <string>

namespace mirabo {

// True when a file (not a folder) exists at exactly this path, as Windows
// checks a design file: no wildcards ('*' or '?' name no file), and a
// stored "~/..." is in the home folder, as the saver reads it.
bool DesignFileExists(const std::string& path);

}  // namespace mirabo
