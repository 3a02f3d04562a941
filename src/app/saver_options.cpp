/*
 * Takes the settings, the designs and the display server out of a command line, and later puts the
 * settings and designs into the profile. Parsing only collects: it checks each value against the
 * setting table and leaves the profile alone, so a refused command line changes no setting. What
 * it does not recognise goes on in its order for the readers of the mode.
 */
#include "app/saver_options.h"

#include <cstdio>
#include <optional>

#include "app/design_sources.h"
#include "saver/saver_settings.h"

namespace mirabo {
namespace {

// "--name" or "-name" without its dashes; empty for anything else.
std::string OptionName(const std::string& argument) {
  // Two dashes are tried first; otherwise "--tick" would give the name "-tick".
  if (argument.size() > 2 && argument.compare(0, 2, "--") == 0) return argument.substr(2);
  if (argument.size() > 1 && argument[0] == '-') return argument.substr(1);
  return "";
}

const SettingRow* SettingOfFlag(const std::string& name) {
  for (const SettingRow& row : SettingTable()) {
    if (name == row.flag) return &row;
  }
  return nullptr;
}

}  // namespace

// After a false return, `options` still holds what was read before the refused argument.
bool ParseSaverOptions(const std::vector<std::string>& arguments, SaverOptions& options, std::string& error) {
  options = SaverOptions();
  for (size_t i = 0; i < arguments.size(); ++i) {
    std::string name = OptionName(arguments[i]);
    std::string value;
    // "--tick=5" becomes the name "tick" and the value "5". Only the first '=' splits, so a path
    // in "--designs=a=b" keeps its own.
    const size_t equals = name.find('=');
    const bool inline_value = equals != std::string::npos;
    if (inline_value) {
      value = name.substr(equals + 1);
      name.resize(equals);
    }
    const SettingRow* row = SettingOfFlag(name);
    const bool takesValue = row != nullptr || name == "designs" || name == "backend";
    if (!takesValue) {
      // The daemon's frame rate and colormap options have nothing to act on.
      if (name != "fps" && name != "install") options.rest.push_back(arguments[i]);
      continue;
    }
    // The next argument is the value whatever it starts with, so "-1" reaches the value's own
    // check instead of being read as an option.
    if (!inline_value) {
      if (i + 1 == arguments.size()) {
        error = "--" + name + " needs a value";
        return false;
      }
      value = arguments[++i];
    }
    if (name == "backend") {
      const std::optional<DisplayServer> server = DisplayServerNamed(value);
      if (!server) {
        error = "--backend takes x11|wayland; got " + value;
        return false;
      }
      options.displayServer = *server;
      continue;
    }
    // A name that takes a value, has no row and is not "backend" can only be "designs".
    if (row == nullptr) {
      if (value.empty()) {
        error = "--designs needs a file or a folder";
        return false;
      }
      options.designs.push_back(value);
      continue;
    }
    int stored = 0;
    if (!ParseFlagValue(*row, value, stored)) {
      error = "--" + name + " takes " + FlagValues(*row) + "; got " + value;
      return false;
    }
    // A setting given twice is kept twice; ApplySettingOptions writes them in this order, so the
    // later value ends up in the profile.
    options.settings.emplace_back(row->id, stored);
  }
  return true;
}

void ApplySettingOptions(const SaverOptions& options, Profile& profile) {
  for (const auto& [id, value] : options.settings) {
    profile.WriteProfileInt(kConfigSection, Setting(id).valueName, value);
  }
}

std::vector<std::string> ApplySaverOptions(const SaverOptions& options, Profile& profile, FileOpener& files,
                                           RandomGenerator& random) {
  ApplySettingOptions(options, profile);
  const std::vector<std::string> sources = DesignSources(profile, options.designs);
  // With neither --designs nor a stored folder, the File list stays as it is stored.
  if (sources.empty()) return {};
  const ChosenDesigns chosen = ChooseDesigns(sources, files, random);
  ReplaceDesignList(profile, chosen.designs);
  return chosen.refused;
}

std::string SaverOptionsHelp() {
  std::string help;
  // A line of the help must fit in 199 characters with its newline: snprintf cuts off the rest.
  char line[200];
  for (const SettingRow& row : SettingTable()) {
    const std::string option = "--" + std::string(row.flag) + " " + FlagValues(row);
    // A long option gets a line of its own.
    if (option.size() > 24) {
      std::snprintf(line, sizeof line, "  %s\n", option.c_str());
      help += line;
    }
    std::snprintf(line, sizeof line, "  %-24s %s (%s)\n", option.size() > 24 ? "" : option.c_str(), row.description,
                  row.valueName);
    help += line;
  }
  std::snprintf(line, sizeof line, "  %-24s %s\n", "--designs PATH",
                "a design file, or a folder of them (twenty at most are taken, at random);");
  help += line;
  std::snprintf(line, sizeof line, "  %-24s %s\n", "", "repeatable; takes the place of the settings' design list");
  help += line;
  return help;
}

}  // namespace mirabo
