#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <string>

namespace mirabo::test {

// Everything the file open on `fd` holds now, read from its start, as a
// caller that holds the file open (a thumbnail service) reads it.
inline std::string ReadThrough(int fd) {
  std::string bytes;
  char buffer[4096];
  for (ssize_t got; (got = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(bytes.size()))) > 0;) {
    bytes.append(buffer, static_cast<size_t>(got));
  }
  return bytes;
}

}  // namespace mirabo::test
