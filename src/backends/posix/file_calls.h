#pragma once

#include <sys/types.h>

#include <string>

namespace mirabo {

// The system calls that replace a file on disk, gathered so that a test can
// make any one of them fail (a full disk, an I/O error) without a failing
// disk, and even when it runs as root.
struct FileCalls {
  int (*open)(const char* path, int flags, mode_t mode);
  ssize_t (*write)(int fd, const void* data, size_t size);
  int (*fsync)(int fd);
  int (*fchown)(int fd, uid_t owner, gid_t group);
  int (*fchmod)(int fd, mode_t mode);
  int (*close)(int fd);
  int (*rename)(const char* from, const char* to);
  int (*unlink)(const char* path);
};

// The real calls.
const FileCalls& SystemFileCalls();

// Writes all of `contents` to `fd`, resuming after interruptions and short
// writes; false with errno set when it cannot.
bool WriteAll(int fd, const std::string& contents, const FileCalls& calls = SystemFileCalls());

}  // namespace mirabo
