/*
 * Reads a file only after checking its type twice: by name before the open, then through the
 * descriptor, which tells what was really opened. The bytes are then gathered in chunks until read
 * returns 0. Any refusal ends with empty contents and, where the caller passed a reason, a phrase
 * for it.
 */
#include "backends/posix/regular_file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace mirabo {
namespace {

FileReadResult Refuse(std::string* reason, std::string text) {
  if (reason != nullptr) *reason = std::move(text);
  return FileReadResult::kRefused;
}

std::string CannotBeRead(int error) { return std::string("cannot be read: ") + std::strerror(error); }

FileReadResult RefuseIfNotRegular(const struct stat& status, std::string* reason) {
  if (S_ISDIR(status.st_mode)) return Refuse(reason, "is a directory, not a settings file");
  if (!S_ISREG(status.st_mode)) return Refuse(reason, "is not a regular file");
  // kRead means only that nothing speaks against reading; the data comes later.
  return FileReadResult::kRead;
}

}  // namespace

FileReadResult ReadRegularFile(const std::string& path, std::string& contents, std::string* reason) {
  contents.clear();
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    // ENOTDIR arises when a folder in the path is really a file, so nothing can exist under that
    // name.
    if (errno == ENOENT || errno == ENOTDIR) return FileReadResult::kMissing;
    return Refuse(reason, CannotBeRead(errno));
  }
  if (RefuseIfNotRegular(status, reason) != FileReadResult::kRead) return FileReadResult::kRefused;

  // O_NONBLOCK: should the name turn into a FIFO meanwhile, the open does not
  // wait, and the second look refuses it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Refuse(reason, CannotBeRead(errno));
  FileReadResult result = ::fstat(fd, &status) == 0 ? RefuseIfNotRegular(status, reason)
                                                    : Refuse(reason, CannotBeRead(errno));
  char buffer[8192];
  while (result == FileReadResult::kRead) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    // A signal that interrupts the read is no failure; the same read is tried again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) result = Refuse(reason, CannotBeRead(errno));
    if (got <= 0) break;
    contents.append(buffer, static_cast<size_t>(got));
  }
  ::close(fd);
  // Drops the chunks already gathered when a later read fails.
  if (result != FileReadResult::kRead) contents.clear();
  return result;
}

}  // namespace mirabo
