/*
 * Runs a stitch window from its settings to its drawn lines, with a headless screen, window system
 * and drawing surface. ShowDesign reads a file, scales it into the raw buffer and lays it out in
 * the display buffer, and the tests inspect the outcome through Design(). Settings are taken from
 * the profile when a window is constructed, so the profile must be filled before that. One fixture
 * keeps its design files in memory, the other reads real files from a temporary folder. In both,
 * surface, message boxes and window system share one trace, where the drawing tests look for
 * lines.
 */
#include "saver/stitch_wnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "backends/headless/fixed_screen.h"
#include "backends/headless/memory_input_file.h"
#include "backends/posix/ini_profile.h"
#include "backends/posix/std_file_opener.h"
#include "case_names.h"
#include "design/vxf_writer.h"
#include "headless_platform_fixture.h"
#include "point_list_fixture.h"
#include "reference_rand.h"
#include "vxf_fixture.h"

namespace mirabo {
namespace {

constexpr const char* kWindowsDefault = "C:\\Program Files\\Harrowby\\Saver1\\Designs\\mirabo.vxf";

// Thread colours in palette-relative form, written out from the thread table.
constexpr COLORREF kThread4Orange = 0x020066FF;  // 255, 102, 0
// The low byte is red and the third is blue, so 11, 47, 132 (0x0B, 0x2F, 0x84) reads backwards as
// 842F0B under the palette-relative 0x02.
constexpr COLORREF kThread12Blue = 0x02842F0B;   // 11, 47, 132
constexpr COLORREF kThread2White = 0x02FFFFFF;
constexpr COLORREF kThread10Red = 0x020000FF;
constexpr COLORREF kUnknownThreadBlack = 0x02000000;

using test::Entry;

// The entries of a normalised list up to and including its end entry.
std::vector<Entry> PointsUpToEnd(const CStitchPoint* points) {
  std::vector<Entry> list;
  // The bound stops a list without an end entry at the buffer's last element; such a list then
  // comes back at full length and fails the comparison.
  for (int i = 0; i < kPointCapacity; ++i) {
    list.push_back(test::EntryOf(points[i]));
    if (points[i].attribute == kAttrEnd) break;
  }
  return list;
}

// Returns copies, so a result stays as it was when another design is read. `count` must not exceed
// the size of the window's colour list.
std::vector<COLORREF> FirstColors(const CStitchWnd& wnd, int count) {
  const auto colors = wnd.Design().colors;
  return {colors.begin(), colors.begin() + count};
}

// The order is left, top, right, bottom with y growing upwards, so maxY comes before minY.
void ExpectBox(const BoundingBox& box, int32_t minX, int32_t maxY, int32_t maxX, int32_t minY) {
  EXPECT_EQ(box.minX, minX);
  EXPECT_EQ(box.maxY, maxY);
  EXPECT_EQ(box.maxX, maxX);
  EXPECT_EQ(box.minY, minY);
}

using test::ReferenceRand;

// A stitch of (10, -10), a colour change moving by (5, 5), the end code.
// At Reduction 60 it normalises to (6, 6, 0), (9, -3, 1), end.
std::vector<uint8_t> WorkedExample(std::vector<int32_t> threads) {
  // 246 is -10 as a signed byte. The sums are (10, -10) for the stitch and (15, -5) for the colour
  // change; the stitch's y is negated to 10, while the colour change keeps its -5.
  return test::VxfFile({10, 246, 0x80, 0x01, 5, 5, 0x80, 0x10}, std::move(threads));
}

// 60 percent of (10, 10) and (15, -5). The third number is the attribute: 0 a stitch, 1 a colour
// change, 255 the end.
const std::vector<Entry> kWorkedExampleAt60 = {{6, 6, 0}, {9, -3, 1}, {0, 0, 255}};

// `pairs` stitches of (+1, 0) and the end code.
std::vector<uint8_t> LongDesign(int pairs) {
  // The end code takes a point as well, so `pairs` fills pairs + 1 entries: kPointCapacity - 1
  // just fits and kPointCapacity is one too many.
  VxfFileImage image;
  image.threads = {2};
  for (int i = 0; i < pairs; ++i) image.stream.insert(image.stream.end(), {1, 0});
  image.stream.insert(image.stream.end(), {0x80, 0x10});
  image.stitchCount = pairs;
  return EncodeVxf(image);
}

class StitchWndTest : public testing::Test {
 protected:
  // The window is made auto-deleting, which suits the pointer only while no native window is
  // created. A test that calls Create must release() the pointer first, or the window would be
  // deleted twice.
  std::unique_ptr<CStitchWnd> MakeWindow(const std::string& ini = "") {
    // Has to come before the constructor, which reads the settings out of m_profile.
    m_profile = IniProfile::FromText(ini);
    return std::make_unique<CStitchWnd>(true, Services());
  }
  // The Windows saver's default list stands in for a missing File01.
  PlatformServices Services() {
    return PlatformServices{m_profile, m_files, m_screen, m_random, m_messages, m_windows, {kWindowsDefault}};
  }

  // Reads and lays out one showing; 1 when the design was read.
  static int Read(CStitchWnd& wnd, const std::string& path) {
    // The reason for a 0 stays available in Design().readStatus.
    return wnd.ShowDesign(path) == VxfReadStatus::kOk ? 1 : 0;
  }

  IniProfile m_profile;
  MemoryFileOpener m_files;
  FixedScreen m_screen{{1024, 768}};
  RandomGenerator m_random;
  // Declared ahead of the surface, message boxes and window system because members are initialised
  // in declaration order and those three are built on the trace.
  test::TraceRecorder m_trace;
  RecordingSurface m_surface{m_trace};
  RecordingMessageBoxes m_messages{m_trace};
  HeadlessWindowSystem m_windows{m_surface, m_trace, m_screen};
};

TEST_F(StitchWndTest, ConstructorReadsSettingsAndStartsIdle) {
  const auto wnd = MakeWindow(
      "[Config]\nPenSize=2\nRotation=3\nDrawSpeed=7\nReduction=45\nHoldTime=250\nDrawStep=0\n"
      "[Display File List]\nFile01=a.vxf\nFile02=b.vxf\n");
  const SaverSettings settings = wnd->Settings();
  EXPECT_EQ(settings.penSize, 2);
  EXPECT_EQ(settings.rotation, 3);
  // DrawSpeed counts in tens: 7 gives a period of 70.
  EXPECT_EQ(settings.timerPeriod, 70);
  EXPECT_EQ(settings.reduction, 45);
  EXPECT_EQ(settings.holdTime, 250);
  // DrawStep is a code, not a count: code 0 means one stitch a call.
  EXPECT_EQ(settings.drawStep, 1);
  EXPECT_EQ(settings.fileCount, 2);
  EXPECT_EQ(settings.files[0], "a.vxf");
  EXPECT_EQ(settings.files[1], "b.vxf");
  EXPECT_EQ(settings.files[2], "");
  EXPECT_EQ(wnd->Progress().colorIndex, 0);
  EXPECT_EQ(wnd->Progress().nextPoint, 0);
  // Both buffers exist before any design is read, and they are separate, so laying out does not
  // overwrite the points as read.
  ASSERT_NE(wnd->Design().rawPoints, nullptr);
  ASSERT_NE(wnd->Design().displayPoints, nullptr);
  EXPECT_NE(wnd->Design().rawPoints, wnd->Design().displayPoints);
}

TEST_F(StitchWndTest, EmptyProfileGivesDefaultSettings) {
  const SaverSettings settings = MakeWindow()->Settings();
  EXPECT_EQ(settings.penSize, 1);
  EXPECT_EQ(settings.rotation, 1);
  EXPECT_EQ(settings.timerPeriod, 30);
  EXPECT_EQ(settings.reduction, 60);
  EXPECT_EQ(settings.holdTime, 100);
  EXPECT_EQ(settings.drawStep, 3);
  EXPECT_EQ(settings.fileCount, 1);
  // With no File01 in the profile, the list falls back to the default path handed over in
  // Services().
  EXPECT_EQ(settings.files[0], kWindowsDefault);
}

// Tells when it is deleted.
class DeletionWatch : public CStitchWnd {
 public:
  DeletionWatch(bool autoDelete, const PlatformServices& services, bool& deleted)
      : CStitchWnd(autoDelete, services), m_deleted(deleted) {}
  // The flag belongs to the caller, since the object can no longer be asked once it is gone. It
  // must outlive the window.
  ~DeletionWatch() override { m_deleted = true; }

 private:
  bool& m_deleted;
};

TEST_F(StitchWndTest, OnlyAnAutoDeletingWindowDeletesItselfOnceDestroyed) {
  for (const bool autoDelete : {true, false}) {
    SCOPED_TRACE(autoDelete ? "auto-deleting" : "owned");
    bool deleted = false;
    // A plain pointer, because in the first round the window deletes itself inside
    // DestroyAllWindows and an owning pointer would delete it again.
    auto* wnd = new DeletionWatch(autoDelete, Services(), deleted);
    ASSERT_TRUE(wnd->Create(kWindowChild | kWindowVisible, Rect{0, 0, 200, 150}, 0));
    m_windows.DestroyAllWindows();
    EXPECT_EQ(deleted, autoDelete);
    if (!autoDelete) delete wnd;
  }
}

TEST_F(StitchWndTest, ReadDesignNormalisesIntoTheRawBufferAndConvertsColours) {
  m_files.Add("d.vxf", WorkedExample({4, 12, 80}));
  const auto wnd = MakeWindow();
  ASSERT_EQ(Read(*wnd, "d.vxf"), 1);
  EXPECT_EQ(wnd->Design().readStatus, VxfReadStatus::kOk);
  EXPECT_EQ(wnd->Design().pointCount, 4);  // three pairs and the end marker
  EXPECT_EQ(PointsUpToEnd(wnd->Design().rawPoints), kWorkedExampleAt60);
  // Just the stitch at (6, 6) counts towards the box; the colour change at (9, -3) does not widen
  // it.
  ExpectBox(wnd->Design().rawBox, 6, 6, 6, 6);
  EXPECT_EQ(FirstColors(*wnd, 3), (std::vector<COLORREF>{kThread4Orange, kThread12Blue, kUnknownThreadBlack}));
}

// Reduction is a percentage: at 100 the stitch stays at 10, where the default 60 gives 6.
TEST_F(StitchWndTest, ReadDesignScalesByTheReductionSetting) {
  m_files.Add("d.vxf", WorkedExample({4, 12}));
  const auto wnd = MakeWindow("[Config]\nReduction=100\n");
  ASSERT_EQ(Read(*wnd, "d.vxf"), 1);
  EXPECT_EQ(PointsUpToEnd(wnd->Design().rawPoints), (std::vector<Entry>{{10, 10, 0}, {15, -5, 1}, {0, 0, 255}}));
  ExpectBox(wnd->Design().rawBox, 10, 10, 10, 10);
}

TEST_F(StitchWndTest, FewerThreadsOverwriteOnlyTheirOwnColours) {
  m_files.Add("three.vxf", WorkedExample({4, 12, 2}));
  m_files.Add("one.vxf", test::VxfFile({3, 3, 0x80, 0x10}, {10}));
  const auto wnd = MakeWindow();
  ASSERT_EQ(Read(*wnd, "three.vxf"), 1);
  ASSERT_EQ(Read(*wnd, "one.vxf"), 1);
  // The second file has one thread, so it replaces entry 0 and leaves entries 1 and 2 from the
  // first file.
  EXPECT_EQ(FirstColors(*wnd, 3), (std::vector<COLORREF>{kThread10Red, kThread12Blue, kThread2White}));
}

TEST_F(StitchWndTest, ColourCountZeroKeepsThePreviousColours) {
  m_files.Add("first.vxf", WorkedExample({4, 12}));
  m_files.Add("uncoloured.vxf", test::VxfFile({5, 251, 0x80, 0x10}, {}));
  const auto wnd = MakeWindow("[Config]\nReduction=100\n");
  ASSERT_EQ(Read(*wnd, "first.vxf"), 1);
  ASSERT_EQ(Read(*wnd, "uncoloured.vxf"), 1);
  EXPECT_EQ(FirstColors(*wnd, 2), (std::vector<COLORREF>{kThread4Orange, kThread12Blue}));
  EXPECT_EQ(PointsUpToEnd(wnd->Design().rawPoints), (std::vector<Entry>{{5, 5, 0}, {0, 0, 255}}));
}

TEST_F(StitchWndTest, FileThatCannotBeOpenedKeepsTheDesign) {
  m_files.Add("d.vxf", WorkedExample({4, 12}));
  const auto wnd = MakeWindow();
  ASSERT_EQ(Read(*wnd, "d.vxf"), 1);

  EXPECT_EQ(Read(*wnd, "missing.vxf"), 0);
  EXPECT_EQ(wnd->Design().readStatus, VxfReadStatus::kCannotOpen);
  // A failed open resets the count and the status, but the points, box and colours of the last
  // design remain. The count alone therefore does not tell what the raw buffer holds.
  EXPECT_EQ(wnd->Design().pointCount, 0);
  EXPECT_EQ(FirstColors(*wnd, 2), (std::vector<COLORREF>{kThread4Orange, kThread12Blue}));
  EXPECT_EQ(PointsUpToEnd(wnd->Design().rawPoints), kWorkedExampleAt60);
  ExpectBox(wnd->Design().rawBox, 6, 6, 6, 6);
}

struct BrokenFileCase {
  const char* label;
  std::vector<uint8_t> bytes;
  VxfReadStatus status;

  friend void PrintTo(const BrokenFileCase& c, std::ostream* out) { *out << c.label; }
};

std::vector<uint8_t> Resized(std::vector<uint8_t> bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

std::vector<uint8_t> WithColorCount(int32_t count) {
  std::vector<uint8_t> bytes = test::VxfFile({1, 1, 0x80, 0x10}, {10});
  // Overwrites the count in the header and leaves the single thread in place. The expected status
  // is a bad count, not a truncated list, so the count has to be judged before the list is read.
  StoreInt32LE(bytes, 24, count);
  return bytes;
}

class StitchWndBrokenFileTest : public StitchWndTest, public testing::WithParamInterface<BrokenFileCase> {};

// The good file goes first so that there are colours to lose. Some broken files carry a complete
// thread list and fail later, in the stitches, so colours may be stored only once the whole file
// is accepted. The points are not checked here.
TEST_P(StitchWndBrokenFileTest, IsRefusedAndKeepsTheColours) {
  m_files.Add("good.vxf", WorkedExample({4, 12}));
  m_files.Add("broken.vxf", GetParam().bytes);
  const auto wnd = MakeWindow();
  ASSERT_EQ(Read(*wnd, "good.vxf"), 1);

  EXPECT_EQ(Read(*wnd, "broken.vxf"), 0);
  EXPECT_EQ(wnd->Design().readStatus, GetParam().status);
  EXPECT_EQ(FirstColors(*wnd, 2), (std::vector<COLORREF>{kThread4Orange, kThread12Blue}));
}

// The header is 116 bytes, so 115 ends one byte short of it, and 116 + 6 stops inside a list of
// two threads.
INSTANTIATE_TEST_SUITE_P(
    Files, StitchWndBrokenFileTest,
    testing::Values(
        BrokenFileCase{"Empty", {}, VxfReadStatus::kTruncatedHeader},
        BrokenFileCase{"EndsInHeader", Resized(test::VxfFile({0x80, 0x10}), 115), VxfReadStatus::kTruncatedHeader},
        BrokenFileCase{"ColourCount73", WithColorCount(73), VxfReadStatus::kBadColorCount},
        BrokenFileCase{"NegativeColourCount", WithColorCount(-1), VxfReadStatus::kBadColorCount},
        BrokenFileCase{"EndsInThreadList", Resized(test::VxfFile({0x80, 0x10}, {2, 10}), 116 + 6),
                       VxfReadStatus::kTruncatedThreadList},
        BrokenFileCase{"NoEndCode", test::VxfFile({1, 1, 2, 2}, {2, 10}), VxfReadStatus::kMissingEndCode},
        BrokenFileCase{"TooManyPairs", LongDesign(kPointCapacity), VxfReadStatus::kTooManyPoints}),
    test::LabelName());

TEST_F(StitchWndTest, BuffersHoldAFullDesign) {
  // 63,999 pairs and the end marker fill the raw buffer exactly; turning and
  // placing then writes the last display entry too.
  m_files.Add("full.vxf", LongDesign(kPointCapacity - 1));
  // Full size and no turning keep each display x equal to its raw x plus the offset, which the
  // last check relies on.
  const auto wnd = MakeWindow("[Config]\nReduction=100\nRotation=0\n");
  ASSERT_EQ(Read(*wnd, "full.vxf"), 1);
  const CStitchWnd::DesignView design = wnd->Design();
  EXPECT_EQ(design.pointCount, kPointCapacity);
  ExpectBox(design.rawBox, 1, 0, kPointCapacity - 1, 0);
  EXPECT_EQ(design.displayPoints[kPointCapacity - 1].attribute, kAttrEnd);
  // The first stitch is already at x = 1, so entry i holds x = i + 1, and the last stitch, just
  // before the end entry, holds kPointCapacity - 1.
  EXPECT_EQ(design.displayPoints[kPointCapacity - 2].x, kPointCapacity - 1 + design.offsetX);
}

// What a picture of one design needs, again and again in one window.
TEST_F(StitchWndTest, DrawWholeDesignDrawsEveryStitchEachTimeOrSaysWhyNot) {
  m_files.Add("ten.vxf", LongDesign(10));
  m_files.Add("cut.vxf", test::VxfFile({1, 1, 2, 2}));
  CStitchWnd* wnd = MakeWindow("[Config]\nDrawStep=0\n").release();  // deletes itself when destroyed
  ASSERT_TRUE(wnd->Create(kWindowPopup | kWindowVisible, Rect{0, 0, 1024, 768}, 0));
  const auto lines = [this] { return m_trace.OfKind(TraceEvent::Kind::kLine).size(); };
  // The second round shows that a finished drawing leaves no progress behind that would shorten
  // the next one.
  for (int picture = 1; picture <= 2; ++picture) {
    const size_t before = lines();
    EXPECT_EQ(wnd->DrawWholeDesign("ten.vxf"), VxfReadStatus::kOk) << "picture " << picture;
    // Ten stitch points are joined by nine lines. At one stitch a call, a single DrawStitches call
    // could not draw them all.
    EXPECT_EQ(lines() - before, 9u) << "picture " << picture;
  }
  const size_t before = lines();
  EXPECT_EQ(wnd->DrawWholeDesign("missing.vxf"), VxfReadStatus::kCannotOpen);
  EXPECT_EQ(wnd->DrawWholeDesign("cut.vxf"), VxfReadStatus::kMissingEndCode);
  EXPECT_EQ(lines(), before);
  m_windows.DestroyAllWindows();
}

struct ScreenCase {
  ScreenSize screen;
  uint32_t seed;

  friend void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.screen.width << "x" << c.screen.height << "Seed" << c.seed;
  }
};

class StitchWndPrepareTest : public StitchWndTest, public testing::WithParamInterface<ScreenCase> {};

TEST_P(StitchWndPrepareTest, PlacesOnTheServicesScreen) {
  const auto [screen, seed] = GetParam();
  m_screen = FixedScreen(screen);
  m_files.Add("d.vxf", WorkedExample({4, 12}));
  const auto wnd = MakeWindow("[Config]\nRotation=0\n");  // no draw for the angle
  // Seeded after the window is made, so that the next two numbers drawn are the ones for the
  // placement.
  m_random.Seed(seed);  // reading draws no number
  ASSERT_EQ(Read(*wnd, "d.vxf"), 1);

  // The design is a single stitch point at (6, 6): width and height 0, so each
  // target is rand() mod the screen's size and the offset moves minX/minY there.
  ReferenceRand reference{seed};
  // The x target is drawn before the y target; swapping them would change both offsets. On the 7 x
  // 5 screen the x target is 0 to 6, giving an offset of -6 to 0.
  const int32_t offsetX = reference.Next() % screen.width - 6;
  const int32_t offsetY = reference.Next() % screen.height - 6;
  const CStitchWnd::DesignView design = wnd->Design();
  EXPECT_EQ(design.offsetX, offsetX);
  EXPECT_EQ(design.offsetY, offsetY);
  // The box keeps its values from before the offset is added.
  ExpectBox(design.displayBox, 6, 6, 6, 6);
  // The offset is applied to the stitch and not to the colour change, which stays at (9, -3).
  EXPECT_EQ(PointsUpToEnd(design.displayPoints),
            (std::vector<Entry>{{6 + offsetX, 6 + offsetY, 0}, {9, -3, 1}, {0, 0, 255}}));
}

INSTANTIATE_TEST_SUITE_P(Screens, StitchWndPrepareTest,
                         testing::Values(ScreenCase{{7, 5}, 1}, ScreenCase{{1920, 1080}, 4242},
                                         ScreenCase{{640, 480}, 99}),
                         testing::PrintToStringParamName());

// A folder of its own for the running test; the random part keeps
// concurrent runs (two build trees, ctest -j) apart.
std::filesystem::path FreshTempDir(const std::string& prefix) {
  // Needs a running test, as current_test_info() is null outside one. The folder is only named
  // here; SetUp creates it.
  const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
  return std::filesystem::temp_directory_path() / (prefix + test + "_" + std::to_string(std::random_device()()));
}

class StitchWndDiskTest : public testing::Test {
 protected:
  void SetUp() override {
    m_dir = FreshTempDir("mirabo_wnd_");
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }

  int Read(const std::string& path) { return m_wnd.ShowDesign(path) == VxfReadStatus::kOk ? 1 : 0; }

  std::filesystem::path m_dir;
  IniProfile m_profile;
  StdFileOpener m_files;
  FixedScreen m_screen{{1024, 768}};
  RandomGenerator m_random;
  test::TraceRecorder m_trace;
  RecordingSurface m_surface{m_trace};
  RecordingMessageBoxes m_messages{m_trace};
  HeadlessWindowSystem m_windows{m_surface, m_trace, m_screen};
  // Declared last, after the services it is built from, and so destroyed before them. It is
  // auto-deleting yet a member, so it must never be given a native window: destroying that would
  // delete it.
  CStitchWnd m_wnd{true, PlatformServices{m_profile, m_files, m_screen, m_random, m_messages, m_windows}};
};

TEST_F(StitchWndDiskTest, ReadsFromDiskAndRefusesMissingFilesAndDirectories) {
  const auto path = m_dir / "d.vxf";
  const std::vector<uint8_t> bytes = WorkedExample({4, 12});
  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // file is read.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  ASSERT_EQ(Read(path.string()), 1);
  EXPECT_EQ(PointsUpToEnd(m_wnd.Design().rawPoints), kWorkedExampleAt60);

  // A directory must count as one that cannot be opened, not as a file with a truncated header.
  for (const auto& unopenable : {m_dir / "missing.vxf", m_dir}) {
    EXPECT_EQ(Read(unopenable.string()), 0) << unopenable;
    EXPECT_EQ(m_wnd.Design().readStatus, VxfReadStatus::kCannotOpen) << unopenable;
  }
}

// A path past 260 bytes, from the settings to the screen: each name is 80
// characters of three UTF-8 bytes, within a file system's 255 bytes a name.
TEST_F(StitchWndDiskTest, LongPathIsReadAndDrawn) {
  std::string name;
  // Two characters a round make 80, or 240 bytes; with the extension the file name has 244.
  for (int i = 0; i < 40; ++i) name += "刺繍";
  const auto folder = m_dir / name;
  std::filesystem::create_directories(folder);
  const std::string path = (folder / (name + ".vxf")).string();
  ASSERT_GT(path.size(), 500u);
  const std::vector<uint8_t> bytes = LongDesign(10);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());

  m_profile.SetValue(kFileListSection, "File01", path);
  // Not auto-deleting, because it lives on the stack and is still asked for its path after its
  // native window is destroyed.
  CStitchWnd wnd(false, PlatformServices{m_profile, m_files, m_screen, m_random, m_messages, m_windows});
  ASSERT_TRUE(wnd.Create(kWindowChild | kWindowVisible, Rect{0, 0, 200, 150}, 0));
  m_windows.RunTicks(1);
  m_windows.DestroyAllWindows();

  EXPECT_EQ(wnd.DesignPath(), path);
  // Puts the text of any error box into the test's output, so a failed read explains itself.
  for (const TraceEvent& box : m_trace.OfKind(TraceEvent::Kind::kError)) ADD_FAILURE() << box.text;
  EXPECT_FALSE(m_trace.OfKind(TraceEvent::Kind::kLine).empty());
}

}  // namespace
}  // namespace mirabo
