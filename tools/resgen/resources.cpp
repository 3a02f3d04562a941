#include "resources.h"

#include "logo.h"

namespace mirabo::resgen {

std::span<const gen::GeneratedFile> Resources() {
  static const gen::GeneratedFile kResources[] = {
      {"logo.bmp", LogoBmpFile},
  };
  return kResources;
}

}  // namespace mirabo::resgen
