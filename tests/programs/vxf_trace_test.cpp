// Runs `vxf trace` and checks what it prints, including a golden trace of a
// sample design that is also worked out here from the tool's other commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/colorref.h"
#include "process_runner.h"
#include "reference_rand.h"
#include "vxf_fixture.h"
#include "vxf_program_test.h"

namespace mirabo {
namespace {

using test::ReferenceRand;
using test::RunResult;

// The newlines are dropped and a final newline adds no empty entry, so "a\nb\n" gives two strings
// and empty text gives none.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Builds one expected line event in the tool's own format, so that whole strings can be compared.
// Five integers of at most 11 characters with their spaces, the word and the colour need 76 bytes
// with the final null, so 96 are enough for all values.
std::string LineText(int x1, int y1, int x2, int y2, int width, COLORREF color) {
  char text[96];
  std::snprintf(text, sizeof text, "line %d %d %d %d %d 0x%08X", x1, y1, x2, y2, width, color);
  return text;
}

class VxfTraceTest : public test::VxfProgramTest {};

// Checks the grammar of the trace, not its positions. The short hold lets 120 ticks reach a clear,
// and the missing second file brings out the error form, so all six kinds can turn up in one run.
TEST_F(VxfTraceTest, EveryLineHasOneOfTheSixForms) {
  // Stitches, a jump, a change to the second thread; a second file is missing.
  const std::string design = WriteDesign(
      "d.vxf", test::VxfFile({0, 0, 20, 0, 0, 20, 0x80, 0x02, 30, 0, 0x80, 0x01, 0, 0, 20, 0, 0, 20, 0x80, 0x10},
                             {4, 12}));
  const std::string missing = (m_dir / "missing.vxf").string();
  const std::string ini =
      WriteFile("s.ini", "[Config]\nHoldTime=3\n[Display File List]\nFile01=" + design + "\nFile02=" + missing + "\n");
  const RunResult result = Run({"trace", "--config", ini, "--seed", "7", "--ticks", "120"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // The missing design is reported as an error event within the trace; the error stream stays
  // empty and the exit code 0.
  EXPECT_EQ(result.err, "");

  const std::regex tick("tick [1-9][0-9]*");
  const std::regex caption("caption -?[0-9]+ -?[0-9]+");
  const std::regex logo("logo -?[0-9]+ -?[0-9]+");
  const std::regex line("line( -?[0-9]+){4} [1-3] 0x[0-9A-F]{8}");
  std::vector<std::string> kinds;
  int ticks = 0;
  for (const std::string& text : SplitLines(result.out)) {
    SCOPED_TRACE(text);
    // A line without a space, such as "clear", makes find return npos, and substr then takes the
    // whole line as the kind.
    const std::string kind = text.substr(0, text.find(' '));
    if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    if (kind == "tick") {
      ASSERT_TRUE(std::regex_match(text, tick));
      // The counter goes up before the comparison, so ticks must be numbered from 1 without gaps
      // or repeats.
      EXPECT_EQ(text, "tick " + std::to_string(++ticks));
    } else if (kind == "caption") {
      EXPECT_TRUE(std::regex_match(text, caption));
    } else if (kind == "logo") {
      EXPECT_TRUE(std::regex_match(text, logo));
    } else if (kind == "line") {
      EXPECT_TRUE(std::regex_match(text, line));
      // The last ten characters are "0x" and the eight hex digits.
      const std::string color = text.substr(text.size() - 10);
      EXPECT_TRUE(color == "0x020066FF" || color == "0x02842F0B");  // threads 4 and 12
    } else if (kind == "error") {
      EXPECT_EQ(text, "error " + missing);
    } else {
      EXPECT_EQ(text, "clear");
    }
  }
  EXPECT_EQ(ticks, 120);
  std::sort(kinds.begin(), kinds.end());
  // Sorting removes the order of first appearance. The comparison fails on a kind that never
  // occurred as well as on an unknown one.
  EXPECT_EQ(kinds, (std::vector<std::string>{"caption", "clear", "error", "line", "logo", "tick"}));
}

// Predicts a whole preview run from the seed. With no rotation and a reduction of 100 the design
// keeps its 100 x 50 size, so only its position has to be drawn.
TEST_F(VxfTraceTest, PreviewDrawsOnePixelLinesScaledToItsWidth) {
  // Stitch points at (0, 0), (100, 0) and (100, 50) in file units, y up.
  const std::string design = WriteDesign("d.vxf", test::VxfFile({0, 0, 100, 0, 0, 50, 0x80, 0x10}, {4}));
  const std::string ini = WriteFile(
      "s.ini", "[Config]\nPenSize=2\nRotation=0\nReduction=100\nHoldTime=1\n[Display File List]\nFile01=" + design +
                   "\n");
  constexpr uint32_t kSeed = 99;
  const RunResult result =
      Run({"trace", "--config", ini, "--seed", std::to_string(kSeed), "--preview", "200", "--ticks", "2"});
  ASSERT_EQ(result.exitCode, 0) << result.err;

  // Preview: the caption, the play list, then x and y; no corner, no angle.
  ReferenceRand reference{kSeed};
  // Division and remainder run from left to right: the draw is brought into 0..723 and then cut to
  // a multiple of ten. Seed 99 draws 361 first, which gives 360.
  const int captionX = reference.Next() % 724 / 10 * 10;
  // The value is not needed, but the draw must be used up; without it left and top would each come
  // from the draw before their own.
  reference.Next();
  // The remainder keeps the design on the 1024 x 768 screen: left is at most 923, so the right
  // edge is at most 1023.
  const int left = reference.Next() % (1024 - 100);
  const int top = reference.Next() % (768 - 50);
  // The window is 200 x 150: every coordinate times 200 / 1024, cut toward zero.
  const auto scaled = [](int v) { return static_cast<int>(v * (200.0 / 1024)); };
  // The file's y grows upward and the screen's downward, so the first stitch line lies at top + 50
  // and the second rises to top. The pen is 1 wide although the settings ask for 2, and there is
  // no logo line. Both stitch lines fall into tick 1, and after a hold of one tick the clear
  // follows at once.
  const std::string expected = "tick 1\n"
                               "caption " + std::to_string(captionX) + " 738\n" +
                               LineText(scaled(left), scaled(top + 50), scaled(left + 100), scaled(top + 50), 1,
                                        0x020066FF) + "\n" +
                               LineText(scaled(left + 100), scaled(top + 50), scaled(left + 100), scaled(top), 1,
                                        0x020066FF) + "\n"
                               "tick 2\n"
                               "clear\n";
  EXPECT_EQ(result.out, expected);
}

// Two monitors of different size show whether each saver uses its own window's measures. Positions
// are checked against limits and not predicted, so the test does not depend on the order in which
// the savers draw random numbers.
TEST_F(VxfTraceTest, MonitorsSideBySideRunASaverEach) {
  const std::string design = WriteDesign("d.vxf", test::VxfFile({0, 0, 100, 0, 0, 50, 0x80, 0x10}, {4}));
  const std::string ini = WriteFile(
      "s.ini", "[Config]\nRotation=0\nReduction=100\nHoldTime=1\n[Display File List]\nFile01=" + design + "\n");
  const RunResult result =
      Run({"trace", "--config", ini, "--seed", "5", "--screen", "1920x1080+1280x1024", "--ticks", "1"});
  ASSERT_EQ(result.exitCode, 0) << result.err;

  // Each window's events follow its window line, in its own client
  // coordinates: the caption 30 above its own bottom, the logo in a corner of
  // its own size, the design within it.
  const struct {
    // In the order of the --screen argument; window n of the trace is entry n - 1.
    int width, height;
  } monitors[] = {{1920, 1080}, {1280, 1024}};
  const std::vector<std::string> lines = SplitLines(result.out);
  // Must stop the test when it fails, since lines[0] is read next.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "tick 1");
  int window = 0;
  for (size_t i = 1; i < lines.size(); ++i) {
    int a = 0, b = 0, c = 0, d = 0;
    // sscanf returns the number of values it converted, so a line of another kind gives 0 and
    // falls through to the next format.
    if (std::sscanf(lines[i].c_str(), "window %d", &a) == 1) {
      EXPECT_EQ(a, ++window) << lines[i];
      continue;
    }
    // Guards the index window - 1 below.
    ASSERT_GE(window, 1) << "an event before the first window line: " << lines[i];
    const auto [width, height] = monitors[window - 1];
    if (std::sscanf(lines[i].c_str(), "caption %d %d", &a, &b) == 2) {
      EXPECT_EQ(b, height - 30) << lines[i];
      EXPECT_LT(a, width - 300) << lines[i];
    } else if (std::sscanf(lines[i].c_str(), "logo %d %d", &a, &b) == 2) {
      // The logo keeps 10 from the left or top, or starts 180 before the right edge and 114 before
      // the bottom. For 1920 x 1080 that allows x 10 or 1740 and y 10 or 966.
      EXPECT_TRUE(a == 10 || a == width - 180) << lines[i];
      EXPECT_TRUE(b == 10 || b == height - 114) << lines[i];
    } else if (std::sscanf(lines[i].c_str(), "line %d %d %d %d", &a, &b, &c, &d) == 4) {
      for (const int x : {a, c}) EXPECT_TRUE(x >= 0 && x < width) << lines[i];
      for (const int y : {b, d}) EXPECT_TRUE(y >= 0 && y < height) << lines[i];
    } else {
      // One tick is too short for a clear, and the only design exists, so a clear, an error or a
      // second tick line ends up here.
      ADD_FAILURE() << "unexpected: " << lines[i];
    }
  }
  // Without this, a trace that left out the second monitor would pass.
  EXPECT_EQ(window, 2);
}

// Each entry pairs a command line with the message expected for it. The values sit just outside
// what is allowed: -1 where 0 is the least, a zero side, a plus sign with nothing before or after
// it.
TEST_F(VxfTraceTest, CommandLineMistakes) {
  std::string seventeen = "1x1";
  // Starts from one monitor and adds sixteen, one more than the limit of 16.
  for (int i = 1; i < 17; ++i) seventeen += "+1x1";
  ExpectMistakes({
      {{"trace", "extra"}, "unexpected word extra"},
      {{"trace", "--ticks"}, "--ticks needs a value"},
      {{"trace", "--ticks", "-1"}, "--ticks takes a whole number from 0 up; got -1"},
      {{"trace", "--ticks=many"}, "--ticks takes a whole number from 0 up; got many"},
      {{"trace", "--seed", "-5"}, "--seed takes a whole number from 0 to 4294967295; got -5"},
      {{"trace", "--screen", "1024"}, "--screen takes WxH or up to 16 monitors WxH+WxH..., each from 1 to 100000; got 1024"},
      {{"trace", "--screen", "0x768"}, "--screen takes WxH or up to 16 monitors WxH+WxH..., each from 1 to 100000; got 0x768"},
      {{"trace", "--screen", "1024x768+"}, "--screen takes WxH or up to 16 monitors WxH+WxH..., each from 1 to 100000; got 1024x768+"},
      {{"trace", "--screen", "+1024x768"}, "--screen takes WxH or up to 16 monitors WxH+WxH..., each from 1 to 100000; got +1024x768"},
      {{"trace", "--screen", "1024x768+0x5"}, "--screen takes WxH or up to 16 monitors WxH+WxH..., each from 1 to 100000; got 1024x768+0x5"},
      {{"trace", "--screen", seventeen}, "--screen takes WxH or up to 16 monitors WxH+WxH..., each from 1 to 100000; got " + seventeen},
      {{"trace", "--preview", "-200"}, "--preview takes a whole number from 0 up; got -200"},
      // A preview one pixel wide has no height.
      {{"trace", "--preview", "1"}, "--preview 1 is too narrow: the preview would be no pixel high"},
      {{"trace", "--speed", "3"}, "trace has no option --speed"},
      {{"trace", "--ticks", "5", "--ticks", "6"}, "--ticks is given twice"},
  });
}

TEST_F(VxfTraceTest, UnreadableConfigExitsWithOne) {
  // A path that does not exist and a directory: both must fail in the same way, before anything is
  // printed.
  for (const std::string& config : {(m_dir / "none.ini").string(), m_dir.string()}) {
    SCOPED_TRACE(config);
    const RunResult result = Run({"trace", "--config", config, "--ticks", "5"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    // rfind with start 0 can only match at the beginning, so this tests for a prefix and leaves
    // the system's reason after it open.
    EXPECT_EQ(result.err.rfind("vxf: " + config + ": ", 0), 0u) << result.err;
    // The first newline is also the last character, so the message is a single, finished line.
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line";
  }
}

// The golden run: the sample design alone, every setting at its default.
constexpr uint32_t kGoldenSeed = 1234;
// Shared by the run that writes the golden and the one that predicts it. After a change the golden
// has to be written anew, and the run must stay long enough to reach a second showing.
constexpr int kGoldenTicks = 2500;
const char* const kGoldenFile = GOLDEN_DIR "/mirabokun-seed1234.trace";
const char* const kSampleDesign = SAMPLE_DESIGN_DIR "/mirabokun.vxf";

// Set MIRABO_UPDATE_GOLDEN=1 to write the golden file anew from the tool.
TEST_F(VxfTraceTest, SampleDesignTraceMatchesTheGolden) {
  // Only the file list is given, so a changed default setting shows up as a changed trace.
  const std::string ini = WriteFile("golden.ini", std::string("[Display File List]\nFile01=") + kSampleDesign + "\n");
  const RunResult result = Run({"trace", "--config", ini, "--seed", std::to_string(kGoldenSeed), "--screen",
                                "1024x768", "--ticks", std::to_string(kGoldenTicks)});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  // Being set is enough, whatever the value, even 0. The exit code is asserted before this point,
  // so a run that failed does not replace the golden.
  if (std::getenv("MIRABO_UPDATE_GOLDEN") != nullptr) {
    std::filesystem::create_directories(GOLDEN_DIR);
    test::WriteWholeFile(kGoldenFile, result.out);
    GTEST_SKIP() << "wrote " << kGoldenFile;
  }
  const std::string golden = test::ReadWholeFile(kGoldenFile);
  ASSERT_FALSE(golden.empty()) << "no golden file " << kGoldenFile;
  // The whole texts are compared first; the split below serves only to name the first differing
  // line instead of printing both traces.
  if (result.out == golden) return;
  const std::vector<std::string> want = SplitLines(golden);
  const std::vector<std::string> got = SplitLines(result.out);
  size_t i = 0;
  while (i < want.size() && i < got.size() && want[i] == got[i]) ++i;
  // If one trace is the beginning of the other, i stops at the end of the shorter one, which is
  // then shown as <end>.
  ADD_FAILURE() << "the trace differs from the golden at line " << i + 1 << ": got \""
                << (i < got.size() ? got[i] : "<end>") << "\", want \"" << (i < want.size() ? want[i] : "<end>")
                << "\"";
}

// Coordinates are screen positions ready for a line event. DrawingTicks reads attribute 0 as a
// stitch, 1 as a colour change and 255 as the end; another value just interrupts the line.
struct StitchEntry {
  int x, y, attribute;
};

// The points of one showing as `vxf prepare` prints them, up to the end entry.
std::vector<StitchEntry> ParsePoints(const std::string& out) {
  std::vector<StitchEntry> points;
  for (const std::string& text : SplitLines(out)) {
    StitchEntry entry{};
    if (std::sscanf(text.c_str(), "%d %d %d", &entry.x, &entry.y, &entry.attribute) != 3) break;
    points.push_back(entry);
    // The end entry is kept as the last point, because DrawingTicks looks for it behind the last
    // stitch.
    if (entry.attribute == 255) break;
  }
  return points;
}

// The thread colours of `vxf info`, palette-relative: 0x02BBGGRR.
std::vector<COLORREF> ParseThreadColors(const std::string& out) {
  std::vector<COLORREF> colors;
  for (const std::string& text : SplitLines(out)) {
    int index = 0, thread = 0;
    unsigned r = 0, g = 0, b = 0;
    // Other lines of the output do not yield all five values and are skipped.
    if (std::sscanf(text.c_str(), "thread %d: %d (%u, %u, %u)", &index, &thread, &r, &g, &b) == 5) {
      // Red goes into the lowest byte: (255, 102, 0) becomes 0x020066FF.
      colors.push_back(0x02000000u | b << 16 | g << 8 | r);
    }
  }
  return colors;
}

// The lines of one showing, tick by tick, at three stitch points per tick:
// a line joins two stitch points in a row; colour changes and jumps are free;
// the tick that reads the end entry, also as the point after a stitch, is the last.
std::vector<std::vector<std::string>> DrawingTicks(const std::vector<StitchEntry>& points,
                                                   const std::vector<COLORREF>& colors) {
  // There is one tick from the start, so a showing without stitches still takes the tick that
  // carries its caption.
  std::vector<std::vector<std::string>> ticks(1);
  size_t color = 0;
  int counted = 0;
  // Stops one short of the end, since each step also reads the point after.
  for (size_t i = 0; i + 1 < points.size() && points[i].attribute != 255; ++i) {
    const StitchEntry& p = points[i];
    // Further colour changes stay on the last colour. The list must not be empty, or size() - 1
    // would wrap around; the caller asserts that.
    if (p.attribute == 1) color = std::min(color + 1, colors.size() - 1);
    if (p.attribute != 0) continue;
    const StitchEntry& q = points[i + 1];
    if (q.attribute == 0) ticks.back().push_back(LineText(p.x, p.y, q.x, q.y, 2, colors[color]));
    // Must come before the count, or a last stitch that is third in its tick would open one tick
    // too many. Three stitches give one tick; four give two, the second without a line.
    if (q.attribute == 255) break;
    if (++counted == 3) {
      counted = 0;
      ticks.emplace_back();
    }
  }
  return ticks;
}

// A random order of 0..3 by redrawing repeats.
std::vector<int> ShuffledCorners(ReferenceRand& reference) {
  std::vector<int> order;
  // Repeats use up draws too, so the number taken varies, with four the least. The generator is
  // passed by reference so that later draws carry on from the right place.
  while (order.size() < 4) {
    const int corner = reference.Next() % 4;
    if (std::find(order.begin(), order.end(), corner) == order.end()) order.push_back(corner);
  }
  return order;
}

// The golden worked out from the rules of the cycle, the random sequence and
// `vxf prepare`/`vxf info` of the sample design: every showing's caption, logo
// and stitches, 100 ticks of hold, 42 of pause ending in the clear.
TEST_F(VxfTraceTest, GoldenIsWhatTheSampleDesignPredicts) {
  const std::string golden = test::ReadWholeFile(kGoldenFile);
  ASSERT_FALSE(golden.empty()) << "no golden file " << kGoldenFile;
  EXPECT_EQ(golden.find('/'), std::string::npos) << "no path of this machine in the golden";

  const RunResult info = Run({"info", kSampleDesign});
  ASSERT_EQ(info.exitCode, 0) << info.err;
  const std::vector<COLORREF> colors = ParseThreadColors(info.out);
  ASSERT_FALSE(colors.empty());

  std::vector<std::string> expected;
  int tick = 0;
  // Returns false, adding nothing, once the golden's last tick is written. Each caller then
  // returns at once, which cuts the expected trace off in the middle of a showing, just as the
  // tool stops.
  const auto nextTick = [&] {
    if (tick == kGoldenTicks) return false;
    expected.push_back("tick " + std::to_string(++tick));
    return true;
  };
  ReferenceRand reference{kGoldenSeed};
  std::vector<int> corners;
  size_t cornerCount = 0;
  int showings = 0;
  // Appends one showing and returns false when the ticks run out. The draws must be taken in the
  // tool's order: caption, corners, play list, then the design's own. A drawing of n ticks has its
  // clear in tick n + 142, and the next caption comes one tick later.
  const auto showDesign = [&] {
    if (!nextTick()) return false;
    expected.push_back("caption " + std::to_string(reference.Next() % 724 / 10 * 10) + " 738");
    // A new order is drawn only after all four corners have been used, so three of four showings
    // take no draws here.
    if (cornerCount == 0) corners = ShuffledCorners(reference);
    const int corner = corners[cornerCount];
    cornerCount = (cornerCount + 1) % 4;
    // Corners count clockwise from the top left: 0 is (10, 10), 1 is (844, 10), 2 is (844, 654)
    // and 3 is (10, 654).
    const int logoX = corner == 1 || corner == 2 ? 844 : 10;
    const int logoY = corner == 2 || corner == 3 ? 654 : 10;
    expected.push_back("logo " + std::to_string(logoX) + " " + std::to_string(logoY));
    reference.Next();  // the one-file play list's shuffle
    // The showing's angle and position come from here on.
    const RunResult prepare = Run({"prepare", kSampleDesign, "--seed", std::to_string(reference.state)});
    EXPECT_EQ(prepare.exitCode, 0) << prepare.err;
    // The state is the whole generator, so passing it as the seed lets prepare continue the
    // sequence in its own process. Its three draws have to be repeated here to keep in step.
    for (int i = 0; i < 3; ++i) reference.Next();
    ++showings;

    const auto drawing = DrawingTicks(ParsePoints(prepare.out), colors);
    for (size_t k = 0; k < drawing.size(); ++k) {
      // The first drawing tick is the one that already holds the caption and logo, so only later
      // ones open a new tick.
      if (k > 0 && !nextTick()) return false;
      expected.insert(expected.end(), drawing[k].begin(), drawing[k].end());
    }
    for (int hold = 0; hold < 100; ++hold) {
      if (!nextTick()) return false;
    }
    for (int pause = 1; pause <= 42; ++pause) {
      if (!nextTick()) return false;
    }
    expected.push_back("clear");
    return true;
  };
  // Ends because every showing uses up ticks.
  while (showDesign()) {
  }
  EXPECT_GE(showings, 2) << "the golden covers a whole cycle and the next start";

  const std::vector<std::string> lines = SplitLines(golden);
  EXPECT_EQ(lines.size(), expected.size());
  // Runs over the shorter length, so that a difference in length still leads to the first line
  // that differs.
  for (size_t i = 0; i < std::min(lines.size(), expected.size()); ++i) {
    ASSERT_EQ(lines[i], expected[i]) << "golden line " << i + 1;
  }
}

}  // namespace
}  // namespace mirabo
