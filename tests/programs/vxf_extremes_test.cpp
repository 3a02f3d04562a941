// Every stored setting and every number option of vxf at 0, ±1, the 32-bit
// limits and values that do not fit, run through the saver: no undefined
// behaviour (the sanitizer build aborts on any), no crash, an answer within
// the test's time, and the saver ticking as it does with an ordinary value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "process_runner.h"
#include "vxf_fixture.h"
#include "vxf_program_test.h"

namespace mirabo {
namespace {

using test::RunResult;

const char* const kExtremes[] = {"0",           "1",          "-1",         "2147483647", "-2147483648",
                                 "2147483648",  "4294967295", "4294967296", "-2147483649", "99999999999"};

const char* const kSettings[] = {"PenSize", "Rotation", "DrawSpeed", "Reduction", "HoldTime", "DrawStep"};

class VxfExtremesTest : public test::VxfProgramTest {
 protected:
  void SetUp() override {
    VxfProgramTest::SetUp();
    // A few stitches in two colours, and a jump.
    m_design = WriteDesign("d.vxf", test::VxfFile({0, 0, 20, 0, 0, 20, 0x80, 0x02, 30, 0, 0x80, 0x01, 0, 0, 20, 0,
                                                   0, 20, 0x80, 0x10},
                                                  {4, 5}));
  }
  std::string Config(const std::string& name, const std::string& value) {
    return WriteFile("settings.ini",
                     "[Config]\n" + name + "=" + value + "\n[Display File List]\nFile01=" + m_design + "\n");
  }
  static void ExpectCleanRun(const RunResult& result) {
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err.find("runtime error"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("Sanitizer"), std::string::npos) << result.err;
  }

  std::string m_design;
};

TEST_F(VxfExtremesTest, StoredSettingsAtTheirExtremesRunTheSaver) {
  for (const char* name : kSettings) {
    for (const char* value : kExtremes) {
      SCOPED_TRACE(std::string(name) + "=" + value);
      for (const char* preview : {"0", "160"}) {
        const RunResult result =
            Run({"trace", "--config", Config(name, value), "--ticks", "400", "--seed", "7", "--screen", "320x240",
                 "--preview", preview});
        ExpectCleanRun(result);
        // Whatever the value, the saver ticks and starts the design.
        EXPECT_EQ(result.out.rfind("tick 1\n", 0), 0u) << result.out.substr(0, 200);
        EXPECT_NE(result.out.find("tick 400\n"), std::string::npos);
      }
    }
  }
}

TEST_F(VxfExtremesTest, RenderOptionsAtTheirExtremes) {
  const std::string out = (m_dir / "out.png").string();
  for (const char* option : {"--pen", "--reduction", "--rotation"}) {
    for (const char* value : kExtremes) {
      SCOPED_TRACE(std::string(option) + " " + value);
      const RunResult result =
          Run({"render", m_design, "-o", out, "--screen", "320x240", "--seed", "3", option, value});
      // A value an int cannot hold is a usage error; every other is drawn.
      const bool fits = std::stoll(value) >= INT32_MIN && std::stoll(value) <= INT32_MAX;
      if (fits) {
        ExpectCleanRun(result);
      } else {
        EXPECT_EQ(result.exitCode, 2) << result.err;
      }
    }
  }
  for (const char* seed : {"0", "1", "4294967295"}) {
    SCOPED_TRACE(std::string("--seed ") + seed);
    ExpectCleanRun(Run({"render", m_design, "-o", out, "--screen", "320x240", "--seed", seed}));
  }
  for (const char* screen : {"1x1", "1x32767", "32767x1"}) {
    SCOPED_TRACE(std::string("--screen ") + screen);
    ExpectCleanRun(Run({"render", m_design, "-o", out, "--screen", screen, "--pen", "2147483647"}));
  }
}

}  // namespace
}  // namespace mirabo
