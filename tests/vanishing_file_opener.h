#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backends/headless/memory_input_file.h"

namespace mirabo::test {

// Designs from memory, some of which are deleted after they have been opened
// a given number of times: files that vanish while the saver runs.
class VanishingFileOpener : public FileOpener {
 public:
  explicit VanishingFileOpener(FileOpener& files) : m_files(files) {}

  // `path` opens `openings` more times, then no more.
  void VanishAfter(const std::string& path, int openings) { m_openingsLeft[path] = openings; }

  std::unique_ptr<InputFile> OpenForReading(const std::string& path) override {
    opened.push_back(path);
    const auto left = m_openingsLeft.find(path);
    if (left != m_openingsLeft.end() && left->second-- <= 0) return nullptr;
    return m_files.OpenForReading(path);
  }

  std::vector<std::string> opened;  // every path asked for, in order

 private:
  FileOpener& m_files;
  std::map<std::string, int> m_openingsLeft;
};

}  // namespace mirabo::test
