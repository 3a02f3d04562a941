/*
 * Supplies the real system calls as a table of function pointers, and a write loop that goes
 * through whichever table it is given.
 */
#include "backends/posix/file_calls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace mirabo {

const FileCalls& SystemFileCalls() {
  // The entries are matched to the fields of FileCalls by position, so their order must follow the
  // struct.
  static const FileCalls calls{
      [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
      [](int fd, const void* data, size_t size) { return ::write(fd, data, size); },
      [](int fd) { return ::fsync(fd); },
      [](int fd, uid_t owner, gid_t group) { return ::fchown(fd, owner, group); },
      [](int fd, mode_t mode) { return ::fchmod(fd, mode); },
      [](int fd) { return ::close(fd); },
      [](const char* from, const char* to) { return std::rename(from, to); },
      [](const char* path) { return ::unlink(path); },
  };
  return calls;
}

bool WriteAll(int fd, const std::string& contents, const FileCalls& calls) {
  size_t done = 0;
  while (done < contents.size()) {
    const ssize_t written = calls.write(fd, contents.data() + done, contents.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    if (written == 0) {
      errno = EIO;  // no progress and no reason given
      return false;
    }
    // If 4 of 10 bytes were taken, the next call starts at offset 4 and asks for 6.
    done += static_cast<size_t>(written);
  }
  return true;
}

}  // namespace mirabo
