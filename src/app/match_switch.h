#pragma once

#include <string>

namespace mirabo {

// True when a command-line argument names the mode of `letter` (one
// character): "/s", "-S", "s" and "/scr" all name "s". An argument that starts
// with '/' or '-' is cut after its second character, in place.
bool MatchSwitch(std::string& argument, const char* letter);

}  // namespace mirabo
