#pragma once

#include <string>
#include <vector>

namespace mirabo::vxf {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;  // a wrong command line, said on one line

// Each takes the words after the command's name and returns the exit status.
int RunInfo(const std::vector<std::string>& words);
int RunDump(const std::vector<std::string>& words);
int RunPrepare(const std::vector<std::string>& words);
int RunTrace(const std::vector<std::string>& words);
int RunRender(const std::vector<std::string>& words);
int RunThumbnail(const std::vector<std::string>& words);
int RunConfig(const std::vector<std::string>& words);

}  // namespace mirabo::vxf
