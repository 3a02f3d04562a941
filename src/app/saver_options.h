#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/display_server.h"
#include "platform/input_file.h"
#include "platform/profile.h"
#include "platform/random_generator.h"
#include "saver/setting_table.h"

namespace mirabo {

// The Linux programs' options besides the mode: the settings for this run
// (--thickness 2, --tick 5, ...; one dash or two, "--name VALUE" or
// "--name=VALUE"), the designs (--designs PATH, repeatable), the display
// server (--backend x11|wayland), and options of the X screensaver daemon
// that mean nothing here (--fps, --install).
struct SaverOptions {
  std::vector<std::pair<SettingId, int>> settings;  // stored values, in the order given
  std::vector<std::string> designs;                 // files and folders
  DisplayServer displayServer = DisplayServer::kNone;
  std::vector<std::string> rest;                    // the mode and the daemon's window options
};

// Takes the options out of `arguments`. False with one line in `error`
// (naming the option, what it takes and what it got) for a value that is
// missing, malformed or out of range.
bool ParseSaverOptions(const std::vector<std::string>& arguments, SaverOptions& options, std::string& error);

// This run's settings alone, over the stored ones in the profile (which is
// not saved).
void ApplySettingOptions(const SaverOptions& options, Profile& profile);

// This run's settings and designs, put into the profile (which is not
// saved): the options' values over the stored ones, and the designs of
// --designs, else of a stored folder, in place of the File list. Returns the
// design files left out, "PATH: reason".
std::vector<std::string> ApplySaverOptions(const SaverOptions& options, Profile& profile, FileOpener& files,
                                           RandomGenerator& random);

// The options' lines of the usage, one a setting from the table, then
// --designs.
std::string SaverOptionsHelp();

}  // namespace mirabo
