#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mirabo::resgen {

// A file of res/ that resgen makes.
struct Resource {
  std::string fileName;
  std::vector<uint8_t> (*build)();
};

const std::vector<Resource>& Resources();

}  // namespace mirabo::resgen
