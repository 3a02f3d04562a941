#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace mirabo {

// What is wrong with the window a preview is to fill, as one line naming the
// id as it was given: /p ID, -window-id ID, or XSCREENSAVER_WINDOW under
// -root or without arguments. Start-up ends quietly there, as the Windows
// control panel wants; on X a person or the daemon's log reads the line.
// Empty when the arguments start no preview or the window exists.
// `given`: the mode and the daemon's options as typed; `mapped`: what
// MapXScreensaverArguments made of them.
std::string PreviewWindowProblem(const std::vector<std::string>& given, const char* daemonVariable,
                                 const std::vector<std::string>& mapped,
                                 const std::function<bool(uint64_t)>& windowExists);

}  // namespace mirabo
