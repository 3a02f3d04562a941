// Saving the settings file on a real file system that is full: a small tmpfs
// mounted for the test (root only; skipped where mounting is not allowed).
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "backends/posix/ini_profile.h"
#include "root_only.h"
#include "temp_folder_fixture.h"

namespace mirabo {
namespace {

namespace fs = std::filesystem;
using test::FileBytes;
using test::FolderSnapshot;
using test::WriteBytes;

class FullFileSystemTest : public test::TempFolderTest {
 protected:
  void SetUp() override {
    test::TempFolderTest::SetUp();
    SKIP_UNLESS_ROOT("to mount a small tmpfs");
    if (::mount("tmpfs", m_dir.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=16k,mode=0700") != 0) {
      GTEST_SKIP() << "cannot mount a small tmpfs here, even as root: " << std::strerror(errno);
    }
    m_mounted = true;
  }
  void TearDown() override {
    // Never leave a mount behind, even one still busy.
    if (m_mounted && ::umount2(m_dir.c_str(), 0) != 0) ::umount2(m_dir.c_str(), MNT_DETACH);
    test::TempFolderTest::TearDown();
  }

  // Takes every free block.
  static void Fill(const fs::path& path) {
    std::ofstream filler(path, std::ios::binary);
    const std::string block(1024, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
  }

  bool m_mounted = false;
};

TEST_F(FullFileSystemTest, AChangeThatDoesNotFitLeavesTheOldFile) {
  const fs::path path = m_dir / "MiraboKun.ini";
  WriteBytes(path, "; mine\n[Config]\nHoldTime=5\n");
  Fill(m_dir / "filler");
  const auto before = FolderSnapshot(m_dir);

  IniProfile profile;
  ASSERT_TRUE(IniProfile::Load(path.string(), profile));
  // Twenty long design paths: more than a page, which the full disk lacks.
  for (int i = 1; i <= 20; ++i) {
    ASSERT_TRUE(profile.WriteProfileString("Display File List", "File" + std::to_string(100 + i).substr(1),
                                           "/designs/" + std::string(200, 'd') + ".vxf"));
  }
  std::string reason;
  EXPECT_FALSE(profile.Save(path.string(), &reason));
  EXPECT_EQ(reason, "cannot be written: No space left on device");
  EXPECT_EQ(FolderSnapshot(m_dir), before);

  // With room again the same change is written.
  fs::remove(m_dir / "filler");
  ASSERT_TRUE(profile.Save(path.string(), &reason)) << reason;
  EXPECT_EQ(FileBytes(path), profile.ToText());
}

}  // namespace
}  // namespace mirabo
