#include "resources.h"

#include "logo.h"

namespace mirabo::resgen {

const std::vector<Resource>& Resources() {
  static const std::vector<Resource> resources{
      {"logo.bmp", LogoBmpFile},
  };
  return resources;
}

}  // namespace mirabo::resgen
