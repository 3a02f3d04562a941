#include "backends/posix/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

namespace mirabo {
namespace {

// As many links as the kernel follows before it gives up with ELOOP.
constexpr int kMaxLinkHops = 40;
// Fresh names rarely collide; a folder full of planted names must not hang.
constexpr int kMaxNameAttempts = 100;

bool Fail(std::string* reason, std::string text) {
  if (reason != nullptr) *reason = std::move(text);
  return false;
}

std::string CannotBeWritten(int error) { return std::string("cannot be written: ") + std::strerror(error); }

// What a path names once its links are followed.
struct Target {
  std::filesystem::path path;
  bool exists = false;
  struct stat status {};
};

bool FollowLinks(const std::string& path, Target& target, std::string* reason) {
  std::filesystem::path current = path;
  for (int hops = 0; hops <= kMaxLinkHops; ++hops) {
    struct stat status {};
    if (::lstat(current.c_str(), &status) != 0) {
      if (errno != ENOENT) return Fail(reason, CannotBeWritten(errno));
      target = {current, false, {}};
      return true;
    }
    if (!S_ISLNK(status.st_mode)) {
      target = {current, true, status};
      return true;
    }
    std::error_code error;
    const std::filesystem::path link = std::filesystem::read_symlink(current, error);
    if (error) return Fail(reason, "cannot be written: " + error.message());
    // A relative link is relative to the folder holding it.
    current = current.parent_path() / link;
  }
  return Fail(reason, CannotBeWritten(ELOOP));
}

// Letters and digits nobody can guess in advance.
std::string RandomSuffix() {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device device;
  std::uniform_int_distribution<size_t> pick(0, sizeof kAlphabet - 2);
  std::string suffix(12, ' ');
  for (char& c : suffix) c = kAlphabet[pick(device)];
  return suffix;
}

// Creates the temporary file; O_EXCL never opens (or follows) a name that
// exists already. An existing file's contents are private (0600) until its
// own mode is given back; a new file takes the umask like any other.
int CreateTemporary(const Target& target, const FileCalls& calls, std::filesystem::path& temporary) {
  // Room for the suffix within a file name's 255 bytes.
  const std::string base = target.path.filename().string().substr(0, 200);
  for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
    temporary = target.path.parent_path() / (base + "." + RandomSuffix());
    const int fd = calls.open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              target.exists ? 0600 : 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Gives the old file's owner, group and mode to the new one; the reason
// when it cannot. The owner goes first: a change of owner clears the
// set-user-ID bits.
std::string KeepOwnerAndMode(int fd, const struct stat& old, const FileCalls& calls) {
  // Without root only the group may be lost, and only on one's own file.
  if (calls.fchown(fd, old.st_uid, old.st_gid) != 0 && old.st_uid != ::geteuid()) {
    return std::string("cannot keep its owner: ") + std::strerror(errno);
  }
  if (calls.fchmod(fd, old.st_mode & 07777) != 0) return CannotBeWritten(errno);
  return "";
}

// The rename is only durable once the folder that records it is synced.
int SyncFolder(const std::filesystem::path& folder, const FileCalls& calls) {
  const int fd = calls.open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return errno;
  int error = calls.fsync(fd) == 0 ? 0 : errno;
  calls.close(fd);
  // Some file systems cannot sync a folder at all.
  return error == EINVAL ? 0 : error;
}

}  // namespace

bool ReplaceFileContents(const std::string& path, const std::string& contents, std::string* reason,
                         const FileCalls& calls) {
  Target target;
  if (!FollowLinks(path, target, reason)) return false;
  if (target.exists && S_ISDIR(target.status.st_mode)) return Fail(reason, "is a directory, not a settings file");
  if (target.exists && !S_ISREG(target.status.st_mode)) return Fail(reason, "is not a regular file");
  if (!target.exists && target.path.has_parent_path()) {
    std::error_code error;
    std::filesystem::create_directories(target.path.parent_path(), error);
    if (error) return Fail(reason, "its folder cannot be created: " + error.message());
  }

  std::filesystem::path temporary;
  const int fd = CreateTemporary(target, calls, temporary);
  if (fd < 0) return Fail(reason, CannotBeWritten(errno));

  std::string failure = target.exists ? KeepOwnerAndMode(fd, target.status, calls) : "";
  if (failure.empty() && !WriteAll(fd, contents, calls)) failure = CannotBeWritten(errno);
  if (failure.empty() && calls.fsync(fd) != 0) failure = CannotBeWritten(errno);
  // close reports the write-back errors of some file systems; the
  // descriptor is gone either way.
  if (calls.close(fd) != 0 && failure.empty()) failure = CannotBeWritten(errno);
  if (failure.empty() && calls.rename(temporary.c_str(), target.path.c_str()) != 0) failure = CannotBeWritten(errno);
  if (!failure.empty()) {
    calls.unlink(temporary.c_str());
    return Fail(reason, failure);
  }

  if (const int syncError = SyncFolder(target.path.parent_path(), calls); syncError != 0) {
    return Fail(reason, std::string("was written, but its folder cannot be synced: ") + std::strerror(syncError));
  }
  return true;
}

}  // namespace mirabo
