/*
 * Prints the points of one showing of a design, with its box and offset, without drawing it. The
 * file is read into a raw list, which NormaliseDesign scales in place; PrepareShowing then fills a
 * second list from it, taking its random choices from the generator seeded here.
 */
#include <cinttypes>
#include <cstdio>
#include <vector>

#include "arguments.h"
#include "commands.h"
#include "design_file.h"
#include "geometry/normalisation.h"
#include "geometry/showing.h"
#include "platform/random_generator.h"
#include "point_list_output.h"
#include "saver/setting_table.h"

namespace mirabo::vxf {

int RunPrepare(const std::vector<std::string>& words) {
  Arguments args("prepare", words, {"reduction", "rotation", "seed", "screen"});
  const int32_t reduction = args.Int("reduction", Setting(kReduction).defaultValue);
  const int32_t rotation = args.Int("rotation", Setting(kRotation).defaultValue);
  // A fixed default rather than the time, so that repeated runs can be compared.
  const uint32_t seed = args.Seed("seed", 1);
  const ScreenSize screen = args.Screen("screen", {1024, 768});
  args.ExpectPositional({"a design file"});
  if (!args.ok()) return args.ReportMistake();

  std::vector<CStitchPoint> rawPoints(kPointCapacity);
  VxfReadResult read;
  if (!ReadDesignFile(args.positional()[0], rawPoints.data(), read)) return kExitFailure;

  RandomGenerator random;
  random.Seed(seed);
  BoundingBox rawBox;
  NormaliseDesign(rawPoints.data(), reduction, rawBox);
  // PrepareShowing reads the raw list while it fills this one, so this has the same full capacity.
  std::vector<CStitchPoint> displayPoints(kPointCapacity);
  BoundingBox displayBox;
  int32_t offsetX = 0;
  int32_t offsetY = 0;
  PrepareShowing(rawPoints.data(), rawBox, rotation, screen, random, displayPoints.data(), displayBox, offsetX,
                 offsetY);

  PrintPoints(stdout, displayPoints.data());
  PrintBox(stdout, displayBox);
  std::printf("offset %" PRId32 " %" PRId32 "\n", offsetX, offsetY);
  return kExitOk;
}

}  // namespace mirabo::vxf
