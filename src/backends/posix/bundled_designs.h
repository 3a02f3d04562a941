#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace mirabo {

// Where the designs that come with the program may be, in the order they are
// tried: beside an installed program (<prefix>/bin/../share/mirabokun/designs,
// wherever the prefix was moved), the folder the build was configured to
// install into, and the source tree's (a program run from its build folder).
std::vector<std::string> BundledDesignDirCandidates(const std::string& programPath);

// The first candidate folder that holds a design; empty when none does.
std::string FindBundledDesignDir(const std::vector<std::string>& candidates);

// The .vxf files of a folder in name order, at most `limit` of them.
std::vector<std::string> ListDesigns(const std::string& dir, size_t limit);

// The designs that come with the running program, in name order, at most
// `limit` of them; empty when none is found.
std::vector<std::string> BundledDesigns(size_t limit);

}  // namespace mirabo
