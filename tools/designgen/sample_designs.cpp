#include "sample_designs.h"

namespace mirabo::designgen {

std::span<const SampleDesign> SampleDesigns() {
  static const SampleDesign kDesigns[] = {
      {"flower.vxf", BuildFlower},
      {"butterfly.vxf", BuildButterfly},
      {"mirabokun.vxf", BuildLettering},
      {"rosette.vxf", BuildRosette},
      {"sailboat.vxf", BuildSailboat},
  };
  return kDesigns;
}

}  // namespace mirabo::designgen
