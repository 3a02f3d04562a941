#pragma once

#include <string>

namespace mirabo {

enum class InPlaceWrite { kWritten, kNoSuchFile, kFailed };

// Writes `contents` into the regular file at `path` through that same file,
// never a new one renamed over it: a caller that created the file and holds
// it open (a desktop thumbnail service does) reads the result back through
// its own descriptor, which a rename would leave on the old, empty file.
// - A symbolic link is followed; the file keeps its mode and owner.
// - A missing file is left missing: kNoSuchFile, so that the caller can
//   create it in one step instead.
// - A directory, device, FIFO or socket is refused before anything is
//   written.
// - The file is emptied, written and synced. A write that fails part way
//   empties it again: a half picture must not pass for a whole one, while an
//   empty file reads as plainly invalid.
// kFailed with a short reason that reads after the path ("is a folder", "is
// not a regular file", "cannot be written: No space left on device").
InPlaceWrite WriteIntoExistingFile(const std::string& path, const std::string& contents, std::string& reason);

}  // namespace mirabo
