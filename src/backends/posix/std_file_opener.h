#pragma once

#include "platform/input_file.h"

namespace mirabo {

// Opens files through the C library: read only, binary. A directory counts as
// a file that cannot be opened.
class StdFileOpener : public FileOpener {
 public:
  std::unique_ptr<InputFile> OpenForReading(const std::string& path) override;
  bool ListDesignFolder(const std::string& path, std::vector<std::string>& designs) override;
};

}  // namespace mirabo
