#include "backends/posix/std_file_opener.h"

#include "backends/posix/design_folder.h"
#include "backends/posix/home_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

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

// A FIFO, a device or a socket is no design: it reads as empty, so the reader
// refuses it, instead of blocking on a FIFO without a writer or reading a
// device without end.
class NotARegularFile : public InputFile {
 public:
  size_t Read(void* /*buffer*/, size_t /*size*/) override { return 0; }
};

}  // namespace

std::unique_ptr<InputFile> StdFileOpener::OpenForReading(const std::string& path) {
  if (path.empty()) return nullptr;
  // Non-blocking, so that opening a FIFO returns at once.
  const int descriptor = open(ExpandHomePrefix(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || S_ISDIR(status.st_mode)) {
    close(descriptor);
    return nullptr;
  }
  if (!S_ISREG(status.st_mode)) {
    close(descriptor);
    return std::make_unique<NotARegularFile>();
  }
  std::FILE* file = fdopen(descriptor, "rb");
  if (file == nullptr) {
    close(descriptor);
    return nullptr;
  }
  return std::make_unique<StdInputFile>(file);
}

bool StdFileOpener::ListDesignFolder(const std::string& path, std::vector<std::string>& designs) {
  return mirabo::ListDesignFolder(ExpandHomePrefix(path), designs);
}

}  // namespace mirabo
