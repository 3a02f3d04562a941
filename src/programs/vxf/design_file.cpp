/*
 * Opens a design file and hands it to the VXF reader; a failed open becomes a read status too, so
 * that both kinds of failure share one message.
 */
#include "design_file.h"

#include <cstdio>

#include "backends/posix/printable_name.h"
#include "backends/posix/std_file_opener.h"

namespace mirabo::vxf {

bool ReadDesignFile(const std::string& path, CStitchPoint* rawPoints, VxfReadResult& result) {
  StdFileOpener opener;
  const auto file = opener.OpenForReading(path);
  if (!file) {
    result.status = VxfReadStatus::kCannotOpen;
  } else {
    result = ReadVxf(*file, rawPoints);
  }
  if (result.status == VxfReadStatus::kOk) return true;
  std::fprintf(stderr, "vxf: %s: %s\n", PrintableName(path).c_str(), DescribeVxfReadStatus(result.status));
  return false;
}

}  // namespace mirabo::vxf
