#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace mirabo::designgen {

struct SampleDesign {
  const char* fileName;
  std::vector<uint8_t> (*build)();
};

// Every design the saver ships with, in the order they are written.
std::span<const SampleDesign> SampleDesigns();

std::vector<uint8_t> BuildFlower();
std::vector<uint8_t> BuildButterfly();
std::vector<uint8_t> BuildLettering();
std::vector<uint8_t> BuildRosette();
std::vector<uint8_t> BuildSailboat();

}  // namespace mirabo::designgen
