/*
 * Reads one design, normalises its points and prints them, followed by the box NormaliseDesign
 * filled in.
 */
#include <cstdio>
#include <vector>

#include "arguments.h"
#include "commands.h"
#include "design_file.h"
#include "geometry/normalisation.h"
#include "point_list_output.h"
#include "saver/setting_table.h"

namespace mirabo::vxf {

int RunDump(const std::vector<std::string>& words) {
  Arguments args("dump", words, {"reduction"});
  const int32_t reduction = args.Int("reduction", Setting(kReduction).defaultValue);
  args.ExpectPositional({"a design file"});
  // Tested after the option and the word count, so positional()[0] exists below.
  if (!args.ok()) return args.ReportMistake();

  // Sized to the capacity ReadDesignFile expects of its buffer.
  std::vector<CStitchPoint> points(kPointCapacity);
  VxfReadResult read;
  if (!ReadDesignFile(args.positional()[0], points.data(), read)) return kExitFailure;

  BoundingBox rawBox;
  NormaliseDesign(points.data(), reduction, rawBox);
  PrintPoints(stdout, points.data());
  PrintBox(stdout, rawBox);
  return kExitOk;
}

}  // namespace mirabo::vxf
