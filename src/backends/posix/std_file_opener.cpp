#include "backends/posix/std_file_opener.h"

#include <cstdio>
#include <filesystem>

namespace mirabo {
namespace {

class StdInputFile : public InputFile {
 public:
  explicit StdInputFile(std::FILE* file) : m_file(file) {}
  ~StdInputFile() override { std::fclose(m_file); }
  StdInputFile(const StdInputFile&) = delete;
  StdInputFile& operator=(const StdInputFile&) = delete;

  // A read error ends the data like the end of the file; the reader then
  // refuses the design as incomplete.
  size_t Read(void* buffer, size_t size) override { return std::fread(buffer, 1, size, m_file); }

 private:
  std::FILE* m_file;
};

}  // namespace

std::unique_ptr<InputFile> StdFileOpener::OpenForReading(const std::string& path) {
  std::error_code error;
  if (path.empty() || std::filesystem::is_directory(path, error)) return nullptr;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return nullptr;
  return std::make_unique<StdInputFile>(file);
}

}  // namespace mirabo
