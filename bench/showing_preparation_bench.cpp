// What the tick that starts a design pays before its first stitch: reading the
// file, normalising it and preparing the showing, for the largest design the
// buffers hold (63,999 stitches and the end code).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "backends/headless/memory_input_file.h"
#include "backends/posix/std_file_opener.h"
#include "design/vxf_reader.h"
#include "geometry/normalisation.h"
#include "geometry/showing.h"
#include "largest_design.h"

namespace {

using namespace mirabo;

struct Buffers {
  std::vector<CStitchPoint> raw = std::vector<CStitchPoint>(kPointCapacity);
  std::vector<CStitchPoint> display = std::vector<CStitchPoint>(kPointCapacity);
  BoundingBox rawBox, displayBox;
  int32_t offsetX = 0, offsetY = 0;
  RandomGenerator random;
};

void ReadNormaliseAndPrepare(InputFile& file, Buffers& b) {
  if (ReadVxf(file, b.raw.data()).status != VxfReadStatus::kOk) std::abort();
  NormaliseDesign(b.raw.data(), 60, b.rawBox);
  PrepareShowing(b.raw.data(), b.rawBox, 2, {1920, 1080}, b.random, b.display.data(), b.displayBox, b.offsetX,
                 b.offsetY);
  benchmark::DoNotOptimize(b.display.data());
}

void BM_ShowingFromMemory(benchmark::State& state) {
  const std::vector<uint8_t> bytes = bench::LargestDesign();
  Buffers buffers;
  for (auto _ : state) {
    MemoryInputFile file(bytes.data(), bytes.size());
    ReadNormaliseAndPrepare(file, buffers);
  }
}
BENCHMARK(BM_ShowingFromMemory)->Unit(benchmark::kMicrosecond);

void BM_ShowingFromFile(benchmark::State& state) {
  const auto path = std::filesystem::temp_directory_path() / "mirabokun-bench-largest.vxf";
  const std::vector<uint8_t> bytes = bench::LargestDesign();
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  StdFileOpener opener;
  Buffers buffers;
  for (auto _ : state) {
    auto file = opener.OpenForReading(path.string());
    ReadNormaliseAndPrepare(*file, buffers);
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_ShowingFromFile)->Unit(benchmark::kMicrosecond);

// Only the in-memory stages after reading: normalising a fresh copy of the raw
// pairs, then turning, measuring, placing and moving.
void BM_NormaliseAndPrepare(benchmark::State& state) {
  const std::vector<uint8_t> bytes = bench::LargestDesign();
  Buffers buffers;
  MemoryInputFile file(bytes.data(), bytes.size());
  ReadVxf(file, buffers.raw.data());
  const std::vector<CStitchPoint> pairs = buffers.raw;
  for (auto _ : state) {
    std::copy(pairs.begin(), pairs.end(), buffers.raw.begin());
    NormaliseDesign(buffers.raw.data(), 60, buffers.rawBox);
    PrepareShowing(buffers.raw.data(), buffers.rawBox, 2, {1920, 1080}, buffers.random, buffers.display.data(),
                   buffers.displayBox, buffers.offsetX, buffers.offsetY);
    benchmark::DoNotOptimize(buffers.display.data());
  }
}
BENCHMARK(BM_NormaliseAndPrepare)->Unit(benchmark::kMicrosecond);

// The floor to compare with: three plain passes over 64,000 points.
void BM_ThreePlainPasses(benchmark::State& state) {
  Buffers buffers;
  for (auto _ : state) {
    for (int i = 0; i < kPointCapacity; ++i) buffers.display[i] = buffers.raw[i];
    int64_t sum = 0;
    for (const CStitchPoint& p : buffers.display) sum += p.x;
    for (CStitchPoint& p : buffers.display) p.x += 1;
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(buffers.display.data());
  }
}
BENCHMARK(BM_ThreePlainPasses)->Unit(benchmark::kMicrosecond);

}  // namespace
