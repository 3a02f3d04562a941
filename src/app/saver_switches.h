#pragma once

#include <string>
#include <vector>

#include "app/saver_request.h"

namespace mirabo {

// The mode a switch names, as MatchSwitch matches it: /c about, /o settings,
// /p preview, /s full screen; kNone for anything else.
SaverMode SwitchMode(const std::string& argument);

// The command line the control panel starts a screensaver with (the
// arguments after the program path): the mode of the first argument, none
// meaning the About box; /p's parent handle in decimal from the second. A
// missing or malformed handle is window 0, which start-up ends at quietly:
// nobody is there to read a message.
SaverRequest ReadSaverSwitches(const std::vector<std::string>& arguments);

}  // namespace mirabo
