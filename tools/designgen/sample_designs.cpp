/*
 * Pairs each output file name with the function that builds its bytes; the static table keeps the
 * returned span valid.
 */
#include "sample_designs.h"

namespace mirabo::designgen {

std::span<const gen::GeneratedFile> SampleDesigns() {
  static const gen::GeneratedFile kDesigns[] = {
      {"flower.vxf", BuildFlower},
      {"butterfly.vxf", BuildButterfly},
      {"mirabokun.vxf", BuildLettering},
      {"rosette.vxf", BuildRosette},
      {"sailboat.vxf", BuildSailboat},
  };
  return kDesigns;
}

}  // namespace mirabo::designgen
