// Saving the settings file on a real file system: links followed, the mode
// and owner kept, planted names and what is not a regular file left alone.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "backends/posix/file_replacement.h"
#include "backends/posix/ini_profile.h"
#include "case_names.h"
#include "root_only.h"
#include "temp_folder_fixture.h"

namespace mirabo {
namespace {

namespace fs = std::filesystem;
using test::FileBytes;
using test::FolderSnapshot;
using test::ModeBits;
using test::WriteBytes;

// The two differ by a single digit of one value. The leading comment shows that the old text was
// edited, since a file written from scratch would lack it.
const std::string kOld = "; kept\n[Config]\nHoldTime=5\n";
const std::string kNew = "; kept\n[Config]\nHoldTime=50\n";

// Loads, changes one value and saves, as `vxf config set` does.
bool SetHoldTime(const fs::path& path, std::string* reason = nullptr) {
  // A missing file loads as an empty profile, so this helper also creates files; the text is then
  // just the section and the value.
  IniProfile profile;
  if (!IniProfile::Load(path.string(), profile, reason)) return false;
  // Save is skipped when the value is refused, and reason is then not filled in.
  return profile.WriteProfileInt("Config", "HoldTime", 50) && profile.Save(path.string(), reason);
}

class SettingsFileSavingTest : public test::TempFolderTest {};

// One arrangement of symbolic links in front of the settings file, and the text its final target
// must hold after the save.
struct LinkCase {
  const char* label;
  // Makes the link at `link` towards a target it returns.
  std::function<fs::path(const fs::path& dir, const fs::path& link)> make;
  // Differs for the dangling link, which has no old text whose comment could be kept.
  std::string expected;

  friend void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.label; }
};

// WithParamInterface adds just the parameter. TempFolderTest already brings in testing::Test, and
// TestWithParam would add it a second time.
class SettingsFileLinkTest : public test::TempFolderTest, public testing::WithParamInterface<LinkCase> {};

// Renaming a new file onto the link's own path would destroy the link and leave the real file
// stale. The save therefore has to work on the path the link finally leads to.
TEST_P(SettingsFileLinkTest, ReplacesTheTargetAndKeepsTheLink) {
  const fs::path link = m_dir / "MiraboKun.ini";
  const fs::path target = GetParam().make(m_dir, link);
  // Read before the save, so that a link recreated with another text, such as an absolute path in
  // place of a relative one, is noticed.
  const fs::path linkText = fs::read_symlink(link);
  std::string reason;
  ASSERT_TRUE(SetHoldTime(link, &reason)) << reason;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), linkText);
  EXPECT_EQ(FileBytes(target), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Links, SettingsFileLinkTest,
    testing::Values(
        LinkCase{"Relative",
                 [](const fs::path& dir, const fs::path& link) {
                   WriteBytes(dir / "real.ini", kOld);
                   fs::create_symlink("real.ini", link);
                   return dir / "real.ini";
                 },
                 kNew},
        LinkCase{"Absolute",
                 [](const fs::path& dir, const fs::path& link) {
                   WriteBytes(dir / "real.ini", kOld);
                   fs::create_symlink(dir / "real.ini", link);
                   return dir / "real.ini";
                 },
                 kNew},
        // A dotfiles folder elsewhere, reached through two links.
        LinkCase{"ChainIntoAnotherFolder",
                 [](const fs::path& dir, const fs::path& link) {
                   fs::create_directories(dir / "dotfiles");
                   WriteBytes(dir / "dotfiles" / "real.ini", kOld);
                   // A relative link is resolved from the folder that holds it, so "real.ini" here
                   // means dotfiles/real.ini. Resolving it from the folder of the first link would
                   // miss the file.
                   fs::create_symlink("real.ini", dir / "dotfiles" / "current.ini");
                   fs::create_symlink("dotfiles/current.ini", link);
                   return dir / "dotfiles" / "real.ini";
                 },
                 kNew},
        // A link whose target is yet to be written: the target is created.
        LinkCase{"Dangling",
                 [](const fs::path& dir, const fs::path& link) {
                   // The dotfiles folder does not exist either, so the save has to create the
                   // folder as well as the file.
                   fs::create_symlink("dotfiles/real.ini", link);
                   return dir / "dotfiles" / "real.ini";
                 },
                 "[Config]\nHoldTime=50\n"}),
    test::LabelName());

// A file with mode 0444 is replaced too: putting a new file in its place needs write permission on
// the folder, not on the old file. The new file must then be given the old mode explicitly.
TEST_F(SettingsFileSavingTest, KeepsTheFilesMode) {
  const fs::path path = m_dir / "MiraboKun.ini";
  for (const mode_t mode : {0600, 0640, 0444, 0604}) {
    // Shown in decimal in a failure: 0640 appears as 416.
    SCOPED_TRACE(mode);
    WriteBytes(path, kOld);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    ASSERT_TRUE(SetHoldTime(path));
    EXPECT_EQ(ModeBits(path), mode);
    EXPECT_EQ(FileBytes(path), kNew);
  }
}

TEST_F(SettingsFileSavingTest, NewFileAndFolderTakeTheUmask) {
  const fs::path path = m_dir / "config" / "mirabokun" / "MiraboKun.ini";
  // With 027 masked out, a file asked for as 0666 becomes 0640 and a folder asked for as 0777
  // becomes 0750, the modes expected below.
  const mode_t old = ::umask(027);
  // The result is kept and asserted later, because a failing ASSERT returns at once and would
  // leave the changed umask in force for the whole process.
  const bool saved = SetHoldTime(path);
  ::umask(old);
  ASSERT_TRUE(saved);
  EXPECT_EQ(FileBytes(path), "[Config]\nHoldTime=50\n");
  EXPECT_EQ(ModeBits(path), 0640u);
  EXPECT_EQ(ModeBits(path.parent_path()), 0750u);
}

TEST_F(SettingsFileSavingTest, KeepsTheOwnerAndGroup) {
  SKIP_UNLESS_ROOT("to give a file to another user");
  const fs::path path = m_dir / "MiraboKun.ini";
  WriteBytes(path, kOld);
  // Plain numbers: chown does not need a user or group of that id to exist.
  ASSERT_EQ(::chown(path.c_str(), 4321, 8765), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(SetHoldTime(path));
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, 4321u);
  EXPECT_EQ(status.st_gid, 8765u);
  // The mask 07777 takes in the set-user-ID, set-group-ID and sticky bits, so one of those
  // appearing would fail the test too.
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(FileBytes(path), kNew);
}

TEST_F(SettingsFileSavingTest, PlantedNamesBesideTheFileAreNotFollowed) {
  const fs::path path = m_dir / "MiraboKun.ini";
  const fs::path elsewhere = m_dir / "elsewhere";
  fs::create_directories(elsewhere);
  WriteBytes(path, kOld);
  WriteBytes(elsewhere / "victim", "precious\n");
  // The names an older writer used, or a guess at ours.
  for (const char* planted : {"MiraboKun.ini.new", "MiraboKun.ini.tmp", "MiraboKun.ini~", ".MiraboKun.ini.swp",
                              "MiraboKun.ini.XXXXXX"}) {
    // A writer that opened one of these names without refusing links would overwrite the victim
    // file.
    fs::create_symlink(elsewhere / "victim", m_dir / planted);
  }
  // Taken after the links are planted and before the save, so they are part of what must stay.
  auto expected = FolderSnapshot(m_dir);
  ASSERT_TRUE(SetHoldTime(path));
  // Takes over the one entry that is meant to change; whatever else the snapshot records must
  // match the state before the save.
  expected["MiraboKun.ini"] = FolderSnapshot(m_dir)["MiraboKun.ini"];
  EXPECT_EQ(FileBytes(path), kNew);
  // Nothing else written, added or left behind.
  EXPECT_EQ(FolderSnapshot(m_dir), expected);
}

// Takes a file with a byte order mark and CRLF endings through loading, three writes and one save.
// The result differs in two places: 100 becomes 200 with its blanks kept, and File02 is inserted
// after File01, ahead of [Plugins], with a CRLF of its own.
TEST_F(SettingsFileSavingTest, CommentsUnknownLinesAndEndingsSurviveAChange) {
  const fs::path path = m_dir / "MiraboKun.ini";
  const std::string before =
      "\xEF\xBB\xBF; Settings\r\n\r\n[Config]\r\nPenSize=1\r\nHoldTime = 100 \r\nFuture=1\r\n"
      "[Display File List]\r\n; mine\r\nFile01=a.vxf\r\n[Plugins]\r\nx=y\r\n";
  WriteBytes(path, before);
  IniProfile profile;
  ASSERT_TRUE(IniProfile::Load(path.string(), profile));
  ASSERT_TRUE(profile.WriteProfileInt("Config", "PenSize", 1));  // unchanged
  ASSERT_TRUE(profile.WriteProfileInt("Config", "HoldTime", 200));
  ASSERT_TRUE(profile.WriteProfileString("Display File List", "File02", "b.vxf"));
  ASSERT_TRUE(profile.Save(path.string()));
  EXPECT_EQ(FileBytes(path),
            "\xEF\xBB\xBF; Settings\r\n\r\n[Config]\r\nPenSize=1\r\nHoldTime = 200 \r\nFuture=1\r\n"
            "[Display File List]\r\n; mine\r\nFile01=a.vxf\r\nFile02=b.vxf\r\n[Plugins]\r\nx=y\r\n");
}

TEST_F(SettingsFileSavingTest, ARefusedValueLeavesTheFileAsItWas) {
  const fs::path path = m_dir / "MiraboKun.ini";
  WriteBytes(path, kOld);
  IniProfile profile;
  ASSERT_TRUE(IniProfile::Load(path.string(), profile));
  EXPECT_FALSE(profile.WriteProfileString("Display File List", "File01", "evil\n[Config]\nHoldTime=7\n.vxf"));
  // A refusal does not spoil the profile: it can still be saved, and gives the same bytes.
  ASSERT_TRUE(profile.Save(path.string()));
  EXPECT_EQ(FileBytes(path), kOld);
  IniProfile reread;
  ASSERT_TRUE(IniProfile::Load(path.string(), reread));
  // 7 would mean the injected line was taken as a setting, and 0 that HoldTime was lost.
  EXPECT_EQ(reread.GetProfileInt("Config", "HoldTime", 0), 5);
}

// Counts every call the replacement makes, so a refusal can be shown to come
// before anything is opened or written.
int g_calls = 0;
// Each entry raises the counter and then passes its arguments on to the system call, so the
// replacement behaves as usual while being counted. Entries are matched by position, so they have
// to stay in the order of the FileCalls members.
const FileCalls kCountingCalls{
    [](const char* path, int flags, mode_t mode) { return ++g_calls, SystemFileCalls().open(path, flags, mode); },
    [](int fd, const void* data, size_t size) { return ++g_calls, SystemFileCalls().write(fd, data, size); },
    [](int fd) { return ++g_calls, SystemFileCalls().fsync(fd); },
    [](int fd, uid_t owner, gid_t group) { return ++g_calls, SystemFileCalls().fchown(fd, owner, group); },
    [](int fd, mode_t mode) { return ++g_calls, SystemFileCalls().fchmod(fd, mode); },
    [](int fd) { return ++g_calls, SystemFileCalls().close(fd); },
    [](const char* from, const char* to) { return ++g_calls, SystemFileCalls().rename(from, to); },
    [](const char* path) { return ++g_calls, SystemFileCalls().unlink(path); },
};

// Something at the settings path that cannot be replaced as a file, with the messages expected
// from loading and from saving.
struct NotAFileCase {
  const char* label;
  // Makes the thing in `dir` and gives its path.
  std::function<fs::path(const fs::path& dir)> make;
  const char* loadReason;  // empty: loads as missing
  const char* saveReason;

  friend void PrintTo(const NotAFileCase& c, std::ostream* out) { *out << c.label; }
};

class SettingsFileNotAFileTest : public test::TempFolderTest, public testing::WithParamInterface<NotAFileCase> {};

// Loading and saving are each tried on the same object, and it must come through both untouched.
// The folder snapshot covers what lies in the test folder; the lstat comparison also covers
// /dev/null, which is outside it.
TEST_P(SettingsFileNotAFileTest, IsRefusedAndLeftAsItWas) {
  const NotAFileCase& c = GetParam();
  const fs::path path = c.make(m_dir);
  struct stat before {};
  // lstat looks at a link itself, so even the link loop has an inode to compare. It fails for the
  // path below a regular file, where there is nothing to compare afterwards.
  const bool existed = ::lstat(path.c_str(), &before) == 0;
  const auto snapshot = FolderSnapshot(m_dir);

  IniProfile profile;
  std::string loadReason;
  // An empty loadReason means that Load is expected to succeed, and then to leave the reason empty
  // as well.
  EXPECT_EQ(IniProfile::Load(path.string(), profile, &loadReason), std::string(c.loadReason).empty());
  EXPECT_EQ(loadReason, c.loadReason);

  // The counter is shared by all the cases in the process, so it starts again from zero here.
  g_calls = 0;
  std::string saveReason;
  // Called directly rather than through Save, so that the counting calls can be passed in.
  EXPECT_FALSE(ReplaceFileContents(path.string(), kNew, &saveReason, kCountingCalls));
  EXPECT_EQ(saveReason, c.saveReason);
  EXPECT_EQ(g_calls, 0);
  EXPECT_EQ(FolderSnapshot(m_dir), snapshot);
  struct stat after {};
  if (existed) {
    ASSERT_EQ(::lstat(path.c_str(), &after), 0);
    // The same inode shows that the object was not deleted and made again under the same name.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_rdev, before.st_rdev);
  }
}

fs::path MakeFifo(const fs::path& dir) {
  // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
  // function that returns one.
  EXPECT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  return dir / "fifo";
}

fs::path MakeSocket(const fs::path& dir) {
  const fs::path path = dir / "socket";
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The structure starts out zeroed and the copy stops one byte short, so the path stays
  // terminated whatever its length.
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
  // Closing the descriptor does not remove the bound name, so the socket is still there for the
  // test to find.
  return path;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SettingsFileNotAFileTest,
    testing::Values(
        NotAFileCase{"Directory", [](const fs::path& dir) { return dir; }, "is a directory, not a settings file",
                     "is a directory, not a settings file"},
        NotAFileCase{"Fifo", MakeFifo, "is not a regular file", "is not a regular file"},
        // Only looked at: the refusal comes before anything is opened.
        NotAFileCase{"DeviceNode", [](const fs::path&) { return fs::path("/dev/null"); }, "is not a regular file",
                     "is not a regular file"},
        NotAFileCase{"Socket", MakeSocket, "is not a regular file", "is not a regular file"},
        NotAFileCase{"LinkToAFifo",
                     [](const fs::path& dir) {
                       // MakeFifo runs first as the argument, so the link points at a FIFO that
                       // already exists.
                       fs::create_symlink(MakeFifo(dir), dir / "MiraboKun.ini");
                       return dir / "MiraboKun.ini";
                     },
                     "is not a regular file", "is not a regular file"},
        NotAFileCase{"LinkToADirectory",
                     [](const fs::path& dir) {
                       fs::create_directories(dir / "folder");
                       fs::create_symlink("folder", dir / "MiraboKun.ini");
                       return dir / "MiraboKun.ini";
                     },
                     "is a directory, not a settings file", "is a directory, not a settings file"},
        NotAFileCase{"LinkLoop",
                     [](const fs::path& dir) {
                       // The two links name each other, so following either one never ends and the
                       // system gives up with ELOOP, whose text appears in both messages.
                       fs::create_symlink("b.ini", dir / "a.ini");
                       fs::create_symlink("a.ini", dir / "b.ini");
                       return dir / "a.ini";
                     },
                     "cannot be read: Too many levels of symbolic links",
                     "cannot be written: Too many levels of symbolic links"},
        // Reads as a missing file, as it always has; writing cannot go there.
        NotAFileCase{"UnderARegularFile",
                     [](const fs::path& dir) {
                       WriteBytes(dir / "file", kOld);
                       return dir / "file" / "MiraboKun.ini";
                     },
                     "", "cannot be written: Not a directory"}),
    test::LabelName());

}  // namespace
}  // namespace mirabo
