#pragma once

#include <string>

namespace mirabo {

// The user's home folder: $HOME, else (unset or empty) the password
// database's entry for this user; empty when neither knows it.
std::string HomeFolder();

// A path as a shell would take it: a leading "~/" (or a bare "~") stands for
// the home folder. Commands the X screensaver daemon runs without a shell and
// values in the settings file reach us unexpanded. "~user/" is not supported
// and, like any other path, is returned unchanged, as is every path when the
// home folder is unknown.
std::string ExpandHomePrefix(const std::string& path);

}  // namespace mirabo
