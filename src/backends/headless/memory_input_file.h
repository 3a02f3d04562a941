#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/input_file.h"

namespace mirabo {

// A file's bytes held in memory: tests, benchmarks and the fuzzer read designs
// without touching the disk.
class MemoryInputFile : public InputFile {
 public:
  MemoryInputFile(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
  size_t Read(void* buffer, size_t size) override;

 private:
  const uint8_t* m_data;
  size_t m_size;
  size_t m_pos = 0;
};

// Opens files from a map of paths to contents; any other path cannot be opened.
class MemoryFileOpener : public FileOpener {
 public:
  void Add(const std::string& path, std::vector<uint8_t> bytes) { m_files[path] = std::move(bytes); }
  std::unique_ptr<InputFile> OpenForReading(const std::string& path) override;

 private:
  std::map<std::string, std::vector<uint8_t>> m_files;
};

}  // namespace mirabo
