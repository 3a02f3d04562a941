/*
 * Checks that a leading tilde is replaced with the folder in HOME, or with the one in the password
 * database when HOME is unset or empty. The default settings path and the file opener are held to
 * the same home folder. The tests change the process environment through guard objects that
 * restore it on destruction, so a guard has to stay alive for as long as the calls under test run.
 */
#include "backends/posix/home_path.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "backends/posix/settings_location.h"
#include "backends/posix/std_file_opener.h"

namespace mirabo {
namespace {

namespace fs = std::filesystem;

// Sets or unsets an environment variable for one test and puts the old value back.
class ScopedVariable {
 public:
  // Keeps the name as a pointer, so it must outlive the object; string literals do.
  ScopedVariable(const char* name, const char* value) : m_name(name) {
    // The old value is copied before Set runs, because setenv may invalidate the pointer getenv
    // returned.
    if (const char* old = std::getenv(name)) m_old = old;
    Set(value);
  }
  // A variable that was unset before is unset again, not left empty.
  ~ScopedVariable() { Set(m_old ? m_old->c_str() : nullptr); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  void Set(const char* value) {
    if (value != nullptr) {
      setenv(m_name, value, 1);
    } else {
      unsetenv(m_name);
    }
  }
  const char* m_name;
  std::optional<std::string> m_old;
};

class HomeVariable : public ScopedVariable {
 public:
  explicit HomeVariable(const char* value) : ScopedVariable("HOME", value) {}
};

TEST(HomePathTest, OnlyALeadingTildeSlashOrABareTildeIsTheHomeFolder) {
  const HomeVariable home("/home/ann");
  const struct {
    const char* path;
    const char* expected;
  } cases[] = {
      {"~/designs", "/home/ann/designs"},
      {"~/designs/rose.vxf", "/home/ann/designs/rose.vxf"},
      {"~", "/home/ann"},
      {"~/", "/home/ann/"},
      {"a/~/b", "a/~/b"},
      {"/srv/~/b", "/srv/~/b"},
      {"~user/x", "~user/x"},
      {"~designs", "~designs"},
      {"designs/~", "designs/~"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandHomePrefix(c.path), c.expected) << c.path;
}

TEST(HomePathTest, WithoutHomeThePasswordDatabaseGivesTheHomeFolderAndTheSettingsPath) {
  const passwd* entry = getpwuid(getuid());
  ASSERT_NE(entry, nullptr);
  // Copied at once: a later getpwuid call, such as one made while finding the home folder, may
  // overwrite the entry.
  const std::string passwdHome = entry->pw_dir;
  // The cast gives both list elements one type; a bare nullptr beside "" would not deduce.
  for (const char* value : {static_cast<const char*>(nullptr), ""}) {
    const HomeVariable home(value);
    EXPECT_EQ(HomeFolder(), passwdHome) << (value ? "empty" : "unset");
    EXPECT_EQ(ExpandHomePrefix("~/x"), passwdHome + "/x") << (value ? "empty" : "unset");
    // The settings are found in the same home folder; a relative
    // XDG_CONFIG_HOME does not count.
    for (const char* configHome : {static_cast<const char*>(nullptr), "relative/config"}) {
      const ScopedVariable config("XDG_CONFIG_HOME", configHome);
      EXPECT_EQ(DefaultSettingsPath(), passwdHome + "/.config/mirabokun/MiraboKun.ini")
          << (value ? "empty" : "unset") << ", XDG_CONFIG_HOME " << (configHome ? configHome : "unset");
    }
  }
}

// The Linux programs open every design through StdFileOpener: a design and a
// folder named from the home folder are found there.
TEST(HomePathTest, TheFileOpenerFindsDesignsUnderTheHomeFolder) {
  const fs::path root = fs::temp_directory_path() / "mirabo-home-path";
  // Clears what an interrupted run may have left under this fixed name.
  fs::remove_all(root);
  fs::create_directories(root / "designs");
  std::ofstream(root / "designs" / "rose.vxf") << "x";
  const HomeVariable home(root.c_str());

  StdFileOpener files;
  EXPECT_NE(files.OpenForReading("~/designs/rose.vxf"), nullptr);
  std::vector<std::string> designs;
  EXPECT_TRUE(files.ListDesignFolder("~/designs", designs));
  // The listed name carries the expanded folder, not the tilde it was asked with.
  EXPECT_EQ(designs, std::vector<std::string>{(root / "designs" / "rose.vxf").string()});
  fs::remove_all(root);
}

}  // namespace
}  // namespace mirabo
