#pragma once

#include <string>

namespace mirabo {

enum class FileReadResult { kRead, kMissing, kRefused };

// Reads a whole regular file. A missing file (or folder) is kMissing; a
// directory, device, FIFO or socket is refused before it is opened for
// reading (opening some devices does something, a FIFO would wait for a
// writer). kRefused comes with a short reason that reads after the path
// ("is not a regular file", "cannot be read: Permission denied").
FileReadResult ReadRegularFile(const std::string& path, std::string& contents, std::string* reason);

}  // namespace mirabo
