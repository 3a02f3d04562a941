/*
 * Checks WritePng in a temporary folder of its own for each test, looking at the result, the error
 * text and what is in the folder afterwards. SetUp empties the folder and TearDown removes it, so
 * Entries reveals a part of a file left by a failed write. A good picture is read back through
 * cairo; the failures are an unusable surface, a missing folder and a write stopped halfway.
 */
#include "backends/cairo/png_writer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "backends/cairo/cairo_handles.h"

namespace mirabo {
namespace {

namespace fs = std::filesystem;

class PngWriterTest : public testing::Test {
 protected:
  void SetUp() override {
    m_dir = fs::temp_directory_path() /
            ("mirabo_png_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted run may have left, so that Entries counts only this test's files.
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
  }
  void TearDown() override { fs::remove_all(m_dir); }

  // A picture whose PNG is tens of kilobytes: every pixel differs.
  static SurfaceHandle Noise(int width, int height) {
    SurfaceHandle surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    auto* pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface.get()));
    uint32_t state = 1;
    // A simple generator with a fixed start, so the noise is the same on every run. The shift
    // drops its low bits, which vary least, and leaves the top byte zero. Filling the rows as one
    // run works because a 32-bit cairo surface has a stride of exactly width * 4.
    for (int i = 0; i < width * height; ++i) pixels[i] = (state = state * 1103515245u + 12345u) >> 8;
    cairo_surface_mark_dirty(surface.get());
    return surface;
  }
  static std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The names in the folder: nothing is left behind by a failure.
  size_t Entries() const { return static_cast<size_t>(std::distance(fs::directory_iterator(m_dir), {})); }

  fs::path m_dir;
};

TEST_F(PngWriterTest, SavesThePictureUnderItsName) {
  const SurfaceHandle surface = Noise(40, 30);
  const fs::path path = m_dir / "out.png";
  std::string reason;
  ASSERT_TRUE(WritePng(surface.get(), path.string(), reason)) << reason;
  SurfaceHandle read(cairo_image_surface_create_from_png(path.string().c_str()));
  ASSERT_EQ(cairo_surface_status(read.get()), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(read.get()), 40);
  EXPECT_EQ(cairo_image_surface_get_height(read.get()), 30);
  const auto* written = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()));
  const auto* back = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(read.get()));
  EXPECT_EQ(back[0] & 0xFFFFFF, written[0] & 0xFFFFFF);
  // Only out.png may be there, with no helper file beside it.
  EXPECT_EQ(Entries(), 1u);
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::owner_read, fs::perms::owner_read);
}

TEST_F(PngWriterTest, APictureThatCannotBeMadeIsSaidToBeSo) {
  // Beyond 32767 pixels a side cairo returns a surface in an error state, not a null pointer, so
  // WritePng has to look at its status.
  const SurfaceHandle huge(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 100000, 100000));
  std::string reason;
  EXPECT_FALSE(WritePng(huge.get(), (m_dir / "huge.png").string(), reason));
  EXPECT_EQ(reason, "the picture is too large to make (at most 32767 pixels a side)");
  EXPECT_FALSE(WritePng(nullptr, (m_dir / "none.png").string(), reason));
  EXPECT_EQ(Entries(), 0u);
}

TEST_F(PngWriterTest, AFolderThatDoesNotExistIsReported) {
  const SurfaceHandle surface = Noise(4, 4);
  std::string reason;
  EXPECT_FALSE(WritePng(surface.get(), (m_dir / "no such folder" / "x.png").string(), reason));
  // The part after the colon is the system's text for the error, here ENOENT.
  EXPECT_EQ(reason, "cannot write the picture: No such file or directory");
}

// A full disk, as the process sees it: writes beyond the file size limit fail
// (with EFBIG; the signal that would come with them is ignored meanwhile).
TEST_F(PngWriterTest, AWriteThatFailsHalfwayLeavesTheOldPictureAndNoPartOfTheNew) {
  const fs::path path = m_dir / "out.png";
  std::ofstream(path, std::ios::binary) << "the old picture";
  // 40,000 noisy pixels hardly compress, so the file passes the 4096-byte limit after its first
  // part has been written.
  const SurfaceHandle surface = Noise(200, 200);

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // Only the soft limit is lowered; the process may raise it again up to the unchanged hard limit.
  small.rlim_cur = 4096;
  // Must come before the new limit, since by default this signal ends the process.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string reason;
  const bool written = WritePng(surface.get(), path.string(), reason);
  // Limit and signal handling are put back before the checks, so neither affects what follows,
  // even when a check fails.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  EXPECT_FALSE(written);
  EXPECT_EQ(reason, "cannot write the picture: File too large");
  EXPECT_EQ(Contents(path), "the old picture");
  EXPECT_EQ(Entries(), 1u);
}

}  // namespace
}  // namespace mirabo
