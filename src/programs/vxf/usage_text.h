#pragma once

#include <optional>
#include <string>

namespace mirabo::vxf {

// Every command's usage, for vxf --help.
std::string FullUsage();

// One command's usage, for vxf COMMAND --help; none for a name that is no
// command.
std::optional<std::string> CommandUsage(const std::string& command);

}  // namespace mirabo::vxf
