#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace mirabo::test {

inline std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline mode_t ModeBits(const std::filesystem::path& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  return status.st_mode & 07777;
}

// Everything under a folder, links unfollowed: each name with its kind, and
// a file's mode and bytes or a link's target. Two equal snapshots mean
// nothing was added, removed, replaced or written.
inline std::map<std::string, std::string> FolderSnapshot(const std::filesystem::path& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).string();
    const std::filesystem::file_status status = entry.symlink_status();
    std::string& what = entries[name];
    switch (status.type()) {
      case std::filesystem::file_type::symlink:
        what = "link to " + std::filesystem::read_symlink(entry).string();
        break;
      case std::filesystem::file_type::regular:
        what = "file " + std::to_string(ModeBits(entry.path())) + " " + FileBytes(entry.path());
        break;
      default: what = "kind " + std::to_string(static_cast<int>(status.type())); break;
    }
  }
  return entries;
}

// A fresh folder for each test (parameterised ones too), removed after it.
class TempFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "mirabo_ini_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_dir = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
  }

  std::filesystem::path m_dir;
};

}  // namespace mirabo::test
