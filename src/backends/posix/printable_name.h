#pragma once

#include <string>
#include <string_view>

namespace mirabo {

// A name from the user's disk (or command line) made safe for one line of a
// message: control characters would break the line or drive the terminal,
// so they are written as escapes: \n, \r and \t, and \xHH (two lowercase
// hex digits) for any other C0 byte, DEL, and the two bytes of a C1 control
// in UTF-8 (NEL is a line break to some programs). Everything else, UTF-8
// letters included, stays as it is. A backslash is doubled only where it
// would otherwise read as the start of an escape (before n, r, t, x, a
// backslash or an escaped byte), so that every printed name reads back
// unambiguously while ordinary backslashes stay single.
std::string PrintableName(std::string_view name);

}  // namespace mirabo
