#include "backends/posix/in_place_file_writing.h"

#include "backends/posix/file_calls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace mirabo {
namespace {

std::string CannotBeWritten(int error) { return std::string("cannot be written: ") + std::strerror(error); }

}  // namespace

InPlaceWrite WriteIntoExistingFile(const std::string& path, const std::string& contents, std::string& reason) {
  // Checked before opening: opening a FIFO for writing would wait for a reader.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    if (errno == ENOENT) return InPlaceWrite::kNoSuchFile;
    reason = CannotBeWritten(errno);
    return InPlaceWrite::kFailed;
  }
  if (!S_ISREG(status.st_mode)) {
    reason = S_ISDIR(status.st_mode) ? "is a folder" : "is not a regular file";
    return InPlaceWrite::kFailed;
  }
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return InPlaceWrite::kNoSuchFile;  // removed since
    reason = CannotBeWritten(errno);
    return InPlaceWrite::kFailed;
  }
  // Swapped for something else since the check: leave it alone.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    reason = "is not a regular file";
    return InPlaceWrite::kFailed;
  }

  int error = 0;
  if (::ftruncate(fd, 0) != 0) error = errno;
  if (error == 0 && !WriteAll(fd, contents)) error = errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (error != 0) ::ftruncate(fd, 0);
  // close reports the write-back errors of some file systems.
  if (::close(fd) != 0 && error == 0) {
    error = errno;
    ::truncate(path.c_str(), 0);
  }
  if (error != 0) {
    reason = CannotBeWritten(error);
    return InPlaceWrite::kFailed;
  }
  return InPlaceWrite::kWritten;
}

}  // namespace mirabo
