#pragma once

#include "platform/input_file.h"

namespace mirabo {

// Opens design files with CreateFileW: read only, existing files only and
// without sharing, so a file another program holds open cannot be read.
class Win32FileOpener : public FileOpener {
 public:
  std::unique_ptr<InputFile> OpenForReading(const std::string& path) override;
};

}  // namespace mirabo
