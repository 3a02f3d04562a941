#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "generator_main.h"

namespace mirabo::designgen {

// Every design the saver ships with, in the order they are written.
std::span<const gen::GeneratedFile> SampleDesigns();

std::vector<uint8_t> BuildFlower();
std::vector<uint8_t> BuildButterfly();
std::vector<uint8_t> BuildLettering();
std::vector<uint8_t> BuildRosette();
std::vector<uint8_t> BuildSailboat();

}  // namespace mirabo::designgen
