// Replacing the settings file when a step fails: a full disk or an I/O error
// made to happen at each step through the replaceable system calls, since
// permission bits do not stop root.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "backends/posix/file_replacement.h"
#include "case_names.h"
#include "root_only.h"
#include "temp_folder_fixture.h"

namespace mirabo {
namespace {

namespace fs = std::filesystem;
using test::FileBytes;
using test::FolderSnapshot;
using test::WriteBytes;

const std::string kOld = "; kept\n[Config]\nHoldTime=5\n";
const std::string kNew = "; kept\n[Config]\nHoldTime=50\n[Display File List]\nFile01=a.vxf\n";

enum class Step {
  kNone, kOpenTemporary, kFchown, kFchmod, kWrite, kFsyncFile, kClose, kRename, kOpenFolder, kFsyncFolder
};

// The step made to fail, how, how often (-1: every time) and after how
// many calls that succeed.
struct Fault {
  Step step = Step::kNone;
  int error = 0;
  int times = -1;
  int passes = 0;
};
Fault g_fault;
int g_folderFd = -1;
// Every write takes at most this many bytes, as a signal may cut it short,
// so each case also runs with partial writes.
constexpr size_t kWriteLimit = 16;

bool Fails(Step step) {
  if (step == Step::kNone || g_fault.step != step || g_fault.times == 0) return false;
  if (g_fault.passes > 0) {
    --g_fault.passes;
    return false;
  }
  if (g_fault.times > 0) --g_fault.times;
  errno = g_fault.error;
  return true;
}

const FileCalls kFaultyCalls{
    [](const char* path, int flags, mode_t mode) {
      const bool folder = (flags & O_DIRECTORY) != 0;
      if (Fails(folder ? Step::kOpenFolder : Step::kOpenTemporary)) return -1;
      const int fd = SystemFileCalls().open(path, flags, mode);
      if (folder) g_folderFd = fd;
      return fd;
    },
    [](int fd, const void* data, size_t size) -> ssize_t {
      if (Fails(Step::kWrite)) return -1;
      return SystemFileCalls().write(fd, data, size > kWriteLimit ? kWriteLimit : size);
    },
    [](int fd) {
      return Fails(fd == g_folderFd ? Step::kFsyncFolder : Step::kFsyncFile) ? -1 : SystemFileCalls().fsync(fd);
    },
    [](int fd, uid_t owner, gid_t group) {
      return Fails(Step::kFchown) ? -1 : SystemFileCalls().fchown(fd, owner, group);
    },
    [](int fd, mode_t mode) { return Fails(Step::kFchmod) ? -1 : SystemFileCalls().fchmod(fd, mode); },
    [](int fd) {
      // The descriptor is closed even when close reports an error.
      const int result = SystemFileCalls().close(fd);
      return Fails(fd == g_folderFd ? Step::kNone : Step::kClose) ? -1 : result;
    },
    [](const char* from, const char* to) { return Fails(Step::kRename) ? -1 : SystemFileCalls().rename(from, to); },
    [](const char* path) { return SystemFileCalls().unlink(path); },
};

class FaultyCallsTest : public test::TempFolderTest {
 protected:
  void SetUp() override {
    test::TempFolderTest::SetUp();
    g_fault = {};
    g_folderFd = -1;
    m_path = m_dir / "MiraboKun.ini";
    WriteBytes(m_path, kOld);
    ASSERT_EQ(::chmod(m_path.c_str(), 0640), 0);
  }

  fs::path m_path;
};

struct FailureCase {
  const char* label;
  Fault fault;
  const char* reason;

  friend void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.label; }
};

class FileReplacementFailureTest : public FaultyCallsTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(FileReplacementFailureTest, LeavesTheOldFileAndNoTemporaryFile) {
  const auto before = FolderSnapshot(m_dir);
  g_fault = GetParam().fault;
  std::string reason;
  EXPECT_FALSE(ReplaceFileContents(m_path.string(), kNew, &reason, kFaultyCalls));
  EXPECT_EQ(reason, GetParam().reason);
  // The same file, mode and bytes, and nothing beside it.
  EXPECT_EQ(FolderSnapshot(m_dir), before);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FileReplacementFailureTest,
    testing::Values(
        FailureCase{"DiskFullOnWrite", {Step::kWrite, ENOSPC}, "cannot be written: No space left on device"},
        FailureCase{"DiskFullAfterAPartialWrite", {Step::kWrite, ENOSPC, -1, 2},
                    "cannot be written: No space left on device"},
        FailureCase{"IoErrorOnWrite", {Step::kWrite, EIO}, "cannot be written: Input/output error"},
        FailureCase{"IoErrorOnSync", {Step::kFsyncFile, EIO}, "cannot be written: Input/output error"},
        FailureCase{"DiskFullOnSync", {Step::kFsyncFile, ENOSPC}, "cannot be written: No space left on device"},
        FailureCase{"IoErrorOnClose", {Step::kClose, EIO}, "cannot be written: Input/output error"},
        FailureCase{"IoErrorOnRename", {Step::kRename, EIO}, "cannot be written: Input/output error"},
        FailureCase{"ReadOnlyFileSystem", {Step::kOpenTemporary, EROFS}, "cannot be written: Read-only file system"},
        FailureCase{"FolderNotWritable", {Step::kOpenTemporary, EACCES}, "cannot be written: Permission denied"},
        // Every fresh name taken: the writer gives up rather than loop.
        FailureCase{"EveryNameTaken", {Step::kOpenTemporary, EEXIST}, "cannot be written: File exists"},
        FailureCase{"ModeCannotBeKept", {Step::kFchmod, EPERM}, "cannot be written: Operation not permitted"}),
    test::LabelName());

TEST_F(FaultyCallsTest, ShortAndInterruptedWritesStillWriteEverything) {
  g_fault = {Step::kWrite, EINTR, 2, 1};
  std::string reason;
  ASSERT_TRUE(ReplaceFileContents(m_path.string(), kNew, &reason, kFaultyCalls)) << reason;
  EXPECT_EQ(FileBytes(m_path), kNew);
  EXPECT_EQ(test::ModeBits(m_path), 0640u);
}

TEST_F(FaultyCallsTest, AFailedFolderSyncIsReportedWithTheNewFileInPlace) {
  g_fault = {Step::kFsyncFolder, EIO};
  std::string reason;
  EXPECT_FALSE(ReplaceFileContents(m_path.string(), kNew, &reason, kFaultyCalls));
  EXPECT_EQ(reason, "was written, but its folder cannot be synced: Input/output error");
  EXPECT_EQ(FileBytes(m_path), kNew);
  EXPECT_EQ(FolderSnapshot(m_dir).size(), 1u);
}

TEST_F(FaultyCallsTest, AFolderThatCannotBeSyncedAtAllIsNoFailure) {
  g_fault = {Step::kFsyncFolder, EINVAL};
  std::string reason;
  EXPECT_TRUE(ReplaceFileContents(m_path.string(), kNew, &reason, kFaultyCalls)) << reason;
  EXPECT_EQ(FileBytes(m_path), kNew);
}

// Whatever name the writer picks may already be there, planted as a link.
TEST_F(FaultyCallsTest, ANamePlantedAtTheTemporaryNameIsNotFollowed) {
  static fs::path victim;
  victim = m_dir / "victim";
  WriteBytes(victim, "precious\n");
  FileCalls calls = kFaultyCalls;
  calls.open = [](const char* path, int flags, mode_t mode) {
    if ((flags & O_DIRECTORY) == 0 && !fs::exists(fs::path(path).parent_path() / "planted")) {
      fs::create_symlink(victim, path);
      fs::create_symlink(path, fs::path(path).parent_path() / "planted");
    }
    return SystemFileCalls().open(path, flags, mode);
  };
  std::string reason;
  ASSERT_TRUE(ReplaceFileContents(m_path.string(), kNew, &reason, calls)) << reason;
  EXPECT_EQ(FileBytes(m_path), kNew);
  EXPECT_EQ(FileBytes(victim), "precious\n");
  // The planted link is left where it was, still pointing at the victim.
  const fs::path planted = fs::read_symlink(m_dir / "planted");
  EXPECT_TRUE(fs::is_symlink(planted));
  EXPECT_EQ(fs::read_symlink(planted), victim);
}

// The owner can only be given back by root; a group can be lost on one's own
// file, the owner never.
struct OwnerCase {
  const char* label;
  uid_t owner;  // of the old file; 0 is the caller (the tests run as root)
  gid_t group;
  bool saved;
  const char* reason;

  friend void PrintTo(const OwnerCase& c, std::ostream* out) { *out << c.label; }
};

class FileReplacementOwnerTest : public FaultyCallsTest, public testing::WithParamInterface<OwnerCase> {};

TEST_P(FileReplacementOwnerTest, ChownRefusedOnlyMattersForAnotherOwner) {
  SKIP_UNLESS_ROOT("to give a file to another user");
  const OwnerCase& c = GetParam();
  ASSERT_EQ(::chown(m_path.c_str(), c.owner, c.group), 0);
  const auto before = FolderSnapshot(m_dir);
  g_fault = {Step::kFchown, EPERM};
  std::string reason;
  EXPECT_EQ(ReplaceFileContents(m_path.string(), kNew, &reason, kFaultyCalls), c.saved);
  EXPECT_EQ(reason, c.reason);
  if (c.saved) {
    EXPECT_EQ(FileBytes(m_path), kNew);
    EXPECT_EQ(test::ModeBits(m_path), 0640u);
  } else {
    EXPECT_EQ(FolderSnapshot(m_dir), before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Owners, FileReplacementOwnerTest,
    testing::Values(OwnerCase{"OwnFileOtherGroup", 0, 4242, true, ""},
                    OwnerCase{"AnotherUsersFile", 4242, 0, false, "cannot keep its owner: Operation not permitted"}),
    test::LabelName());

}  // namespace
}  // namespace mirabo
