#pragma once

#include <string>

#include "backends/posix/file_calls.h"

namespace mirabo {

// Puts `contents` in place of the file at `path` in one step: a crash or a
// failure leaves the old file byte for byte, or the new one.
// - A symbolic link is followed to its final target, which is replaced; the
//   link stays a link.
// - A directory, device, FIFO or socket is refused before anything is
//   written.
// - The file keeps its mode, and its owner and group; when they cannot be
//   given back and the file is not the caller's, it is refused.
// - The contents go to a temporary file beside the target under a fresh
//   random name (never an existing name, so nothing planted is followed),
//   are synced, renamed over the target, and the folder is synced.
// - A missing file is created, with its folder.
// False with a short reason that reads after the path ("is not a regular
// file", "cannot be written: No space left on device"). Only a failed sync
// of the folder comes after the rename: the new file is then in place.
bool ReplaceFileContents(const std::string& path, const std::string& contents, std::string* reason,
                         const FileCalls& calls = SystemFileCalls());

}  // namespace mirabo
