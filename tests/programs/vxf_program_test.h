#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "process_runner.h"

namespace mirabo::test {

// Runs the vxf binary in a fresh folder of its own.
class VxfProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    m_dir = FreshTempDir("mirabo_vxf_");
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }

  std::string WriteFile(const std::string& name, const std::string& text) {
    WriteWholeFile(m_dir / name, text);
    return (m_dir / name).string();
  }
  std::string WriteDesign(const std::string& name, const std::vector<uint8_t>& bytes) {
    return WriteFile(name, std::string(bytes.begin(), bytes.end()));
  }

  RunResult Run(const std::vector<std::string>& args) { return RunProgram(VXF_EXECUTABLE, args, m_dir); }

  // Each command line is a usage error: the usage on stderr, nothing on
  // stdout, exit status 2.
  void ExpectUsageErrors(const std::vector<std::vector<std::string>>& commandLines) {
    const std::string usage = Run({"--help"}).out;
    ASSERT_FALSE(usage.empty());
    for (const auto& args : commandLines) {
      std::string words;
      for (const std::string& arg : args) words += " " + arg;
      SCOPED_TRACE("vxf" + words);
      const RunResult result = Run(args);
      EXPECT_EQ(result.exitCode, 2);
      EXPECT_EQ(result.out, "");
      EXPECT_EQ(result.err, usage);
    }
  }

  std::filesystem::path m_dir;
};

}  // namespace mirabo::test
