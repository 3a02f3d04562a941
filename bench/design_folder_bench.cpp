// What a start pays to choose its twenty designs from a large folder, before
// the first picture: listing the folder, then reading the designs it takes.
// Cold runs drop the page cache first (root only), as after a reboot or when
// the folder has not been looked at for a while.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/design_sources.h"
#include "backends/posix/std_file_opener.h"
#include "design/vxf_writer.h"

namespace {

using namespace mirabo;

constexpr int kFolderSize = 10000;
// About 10 KB a file, a middling design.
constexpr int kStitchesPerDesign = 5000;

std::vector<uint8_t> MiddlingDesign(int variant) {
  VxfFileImage image;
  image.threads = {10, 12};
  for (int i = 0; i < kStitchesPerDesign; ++i) {
    image.stream.push_back(static_cast<uint8_t>(static_cast<int8_t>(i % 2 == 0 ? 30 : -29)));
    image.stream.push_back(static_cast<uint8_t>(static_cast<int8_t>((i + variant) % 7 - 3)));
  }
  image.stream.push_back(0x80);
  image.stream.push_back(0x10);
  image.stitchCount = kStitchesPerDesign;
  return EncodeVxf(image);
}

// The folder, written once per run of the program.
const std::string& LargeFolder() {
  static const std::string folder = [] {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "mirabokun-bench-large-folder";
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    for (int i = 0; i < kFolderSize; ++i) {
      const std::vector<uint8_t> bytes = MiddlingDesign(i);
      char name[32];
      std::snprintf(name, sizeof name, "design%05d.vxf", i);
      std::ofstream(path / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    return path.string();
  }();
  return folder;
}

bool DropPageCache() {
  std::FILE* control = std::fopen("/proc/sys/vm/drop_caches", "w");
  if (control == nullptr) return false;
  const bool written = std::fputs("3\n", control) >= 0;
  return std::fclose(control) == 0 && written;
}

void Choose(benchmark::State& state, bool cold) {
  const std::string folder = LargeFolder();
  StdFileOpener files;
  RandomGenerator random;
  uint32_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    random.Seed(seed++);
    if (cold && !DropPageCache()) {
      state.SkipWithError("the page cache cannot be dropped here (needs root); see the warm figure");
      break;
    }
    state.ResumeTiming();
    const ChosenDesigns chosen = ChooseDesigns({folder}, files, random);
    if (chosen.designs.size() != 20) std::abort();
    benchmark::DoNotOptimize(chosen.designs.data());
  }
}

void BM_ChooseFromLargeFolderWarm(benchmark::State& state) { Choose(state, false); }
BENCHMARK(BM_ChooseFromLargeFolderWarm)->Unit(benchmark::kMillisecond);

void BM_ChooseFromLargeFolderCold(benchmark::State& state) { Choose(state, true); }
BENCHMARK(BM_ChooseFromLargeFolderCold)->Unit(benchmark::kMillisecond)->Iterations(5);

// The part of the choice that does not depend on how many designs are read.
void BM_ListLargeFolderWarm(benchmark::State& state) {
  const std::string folder = LargeFolder();
  StdFileOpener files;
  std::vector<std::string> designs;
  for (auto _ : state) {
    if (!files.ListDesignFolder(folder, designs) || designs.size() != kFolderSize) std::abort();
    benchmark::DoNotOptimize(designs.data());
  }
}
BENCHMARK(BM_ListLargeFolderWarm)->Unit(benchmark::kMillisecond);

}  // namespace
