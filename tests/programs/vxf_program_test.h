#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <regex>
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
  // Run with the test's folder as the working folder.
  RunResult RunInFolder(const std::vector<std::string>& args) {
    std::vector<std::string> shellArgs = {"-c", "cd \"$0\" && exec \"$@\"", m_dir.string(), VXF_EXECUTABLE};
    shellArgs.insert(shellArgs.end(), args.begin(), args.end());
    return RunProgram("/bin/sh", shellArgs, m_dir);
  }

  // A wrong command line and what the one line about it says.
  struct Mistake {
    std::vector<std::string> args;
    std::string message;
  };

  // Each command line is a mistake: exit status 2, nothing on stdout, and on
  // stderr one line "vxf: MESSAGE (vxf COMMAND --help shows the usage)"
  // naming the command given (or none for a mistake before it), whose help
  // prints that usage.
  void ExpectMistakes(const std::vector<Mistake>& mistakes) {
    const std::regex line("vxf: (.*) \\((vxf(?: [a-z]+)?) --help shows the usage\\)\n");
    for (const auto& [args, message] : mistakes) {
      std::string words;
      for (const std::string& arg : args) words += " " + arg;
      SCOPED_TRACE("vxf" + words);
      const RunResult result = Run(args);
      EXPECT_EQ(result.exitCode, 2);
      EXPECT_EQ(result.out, "");
      std::smatch parts;
      ASSERT_TRUE(std::regex_match(result.err, parts, line)) << result.err;
      EXPECT_EQ(parts[1], message);
      const std::vector<std::string> commands = {"info", "dump", "prepare", "trace", "render", "thumbnail", "config"};
      const bool aCommand = !args.empty() && std::count(commands.begin(), commands.end(), args[0]) == 1;
      const std::string help = aCommand ? "vxf " + args[0] : "vxf";
      EXPECT_EQ(parts[2], help);
      const RunResult usage = Run(aCommand ? std::vector<std::string>{args[0], "--help"} : std::vector<std::string>{"--help"});
      EXPECT_EQ(usage.exitCode, 0);
      EXPECT_EQ(usage.out.rfind("Usage: " + help, 0), 0u) << usage.out;
    }
  }

  std::filesystem::path m_dir;
};

}  // namespace mirabo::test
