#pragma once

#include "platform/input_file.h"

namespace mirabo {

// Opens design files with CreateFileW: read only, existing files only and
// without sharing, so a file another program holds open cannot be read.
// Lists a folder's designs by their long names.
class Win32FileOpener : public FileOpener {
 public:
  std::unique_ptr<InputFile> OpenForReading(const std::string& path) override;
  bool ListDesignFolder(const std::string& path, std::vector<std::string>& designs) override;
};

}  // namespace mirabo
