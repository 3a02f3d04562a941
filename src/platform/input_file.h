#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace mirabo {

// A file opened for reading, read strictly in order (no seeking).
class InputFile {
 public:
  virtual ~InputFile() = default;
  // Reads up to `size` bytes; returns how many were read, 0 at the end of the file.
  virtual size_t Read(void* buffer, size_t size) = 0;
};

// Opens design files: read only, binary, an existing file, without sharing
// where the platform supports it.
class FileOpener {
 public:
  virtual ~FileOpener() = default;
  // Null when the file cannot be opened. `path` is UTF-8.
  virtual std::unique_ptr<InputFile> OpenForReading(const std::string& path) = 0;
  // True when `path` is a folder, with the design files (.vxf in any case)
  // directly in it, sorted by name without regard to case. A platform
  // without folders of designs has none.
  virtual bool ListDesignFolder(const std::string& /*path*/, std::vector<std::string>& /*designs*/) { return false; }
};

}  // namespace mirabo
