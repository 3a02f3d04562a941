// Writing into an existing file through the file itself, so that whoever
// holds it open reads the new contents.
#include "backends/posix/in_place_file_writing.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "held_file.h"
#include "temp_folder_fixture.h"

namespace mirabo {
namespace {

using test::ReadThrough;

namespace fs = std::filesystem;
using test::FileBytes;
using test::FolderSnapshot;
using test::ModeBits;
using test::WriteBytes;

using InPlaceFileWritingTest = test::TempFolderTest;

TEST_F(InPlaceFileWritingTest, AHolderReadsTheNewContentsWithNothingOfTheOldLeft) {
  const fs::path file = m_dir / "thumb.png";
  const fs::path link = m_dir / "link.png";
  fs::create_symlink("thumb.png", link);
  // Through the file itself and through a link to it; longer and shorter
  // than what was there.
  for (const fs::path& path : {file, link}) {
    for (const std::string& contents : {std::string(1000, 'n'), std::string("new")}) {
      SCOPED_TRACE(path.string() + " " + std::to_string(contents.size()));
      WriteBytes(file, "old contents, longer than the new");
      ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
      const int held = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
      ASSERT_GE(held, 0);
      std::string reason;
      EXPECT_EQ(WriteIntoExistingFile(path.string(), contents, reason), InPlaceWrite::kWritten) << reason;
      EXPECT_EQ(ReadThrough(held), contents);
      ::close(held);
      EXPECT_EQ(ModeBits(file), 0640u);
      EXPECT_TRUE(fs::is_symlink(link));
      EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), {}), 2);
    }
  }
}

TEST_F(InPlaceFileWritingTest, OnlyAnExistingRegularFileIsWritten) {
  fs::create_directory(m_dir / "folder");
  ASSERT_EQ(::mkfifo((m_dir / "fifo").c_str(), 0600), 0);
  fs::create_symlink("nowhere", m_dir / "dangling");
  struct Case {
    std::string name;
    InPlaceWrite expected;
    std::string reason;
  };
  const Case cases[] = {
      {"missing.png", InPlaceWrite::kNoSuchFile, ""},
      {"dangling", InPlaceWrite::kNoSuchFile, ""},  // its target is made by whoever creates it
      {"folder", InPlaceWrite::kFailed, "is a folder"},
      {"fifo", InPlaceWrite::kFailed, "is not a regular file"},  // refused, not waited on
      {"missing/thumb.png", InPlaceWrite::kNoSuchFile, ""},
  };
  const auto before = FolderSnapshot(m_dir);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string reason;
    EXPECT_EQ(WriteIntoExistingFile((m_dir / c.name).string(), "new", reason), c.expected);
    EXPECT_EQ(reason, c.reason);
  }
  EXPECT_EQ(FolderSnapshot(m_dir), before);
}

// Run in a child process of its own: a file size limit stops the write
// part way, as a full disk would. Exits 0 when the write is refused, its
// reason on stderr.
[[noreturn]] void WriteBeyondAFileSizeLimit(const fs::path& file) {
  std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
  const rlimit limit{100, 100};
  ::setrlimit(RLIMIT_FSIZE, &limit);
  std::string reason;
  const InPlaceWrite result = WriteIntoExistingFile(file.string(), std::string(1000, 'n'), reason);
  std::fprintf(stderr, "%s\n", reason.c_str());
  std::_Exit(result == InPlaceWrite::kFailed ? 0 : 1);
}

// The file is left empty, not holding half a picture.
TEST_F(InPlaceFileWritingTest, AWriteThatFailsPartWayLeavesTheFileEmpty) {
  const fs::path file = m_dir / "thumb.png";
  WriteBytes(file, "old contents");
  EXPECT_EXIT(WriteBeyondAFileSizeLimit(file), testing::ExitedWithCode(0), "cannot be written: File too large");
  EXPECT_EQ(FileBytes(file), "");
}

}  // namespace
}  // namespace mirabo
