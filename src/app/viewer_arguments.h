#pragma once

#include <string>
#include <vector>


namespace mirabo {

// The switch that opens designs in a window of their own.
bool IsViewerSwitch(const std::string& argument);
// The switch that opens the player on the files given.
bool IsPlayerSwitch(const std::string& argument);

// What follows --window or --play on the command line (the settings' options
// already taken out): design files, and --geometry WIDTHxHEIGHT for the
// window's size (0 by 0 without it: the screen then sets the size).
struct ViewerArguments {
  std::vector<std::string> files;
  int width = 0;
  int height = 0;
};

// False with one line in `error` (naming the option and what it got) for an
// unknown option or a malformed size.
bool ParseViewerArguments(const std::vector<std::string>& arguments, ViewerArguments& viewer, std::string& error);

}  // namespace mirabo
