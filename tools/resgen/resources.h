#pragma once

#include <cstdint>
#include <span>

#include "generator_main.h"

namespace mirabo::resgen {

// The files of res/ that resgen makes.
std::span<const gen::GeneratedFile> Resources();

}  // namespace mirabo::resgen
