#pragma once

#include "platform/input_file.h"

namespace mirabo {

// Opens files through the C library: read only, binary. A directory counts as
// a file that cannot be opened. A path starting with "~/" is in the user's
// home folder, wherever it comes from (--designs, the stored folder, the File
// list), as a shell would have taken it.
class StdFileOpener : public FileOpener {
 public:
  std::unique_ptr<InputFile> OpenForReading(const std::string& path) override;
  bool ListDesignFolder(const std::string& path, std::vector<std::string>& designs) override;
};

}  // namespace mirabo
