// Writes the program's pictures (res/logo.bmp and the like) from code, so
// they can be rebuilt and checked rather than kept as opaque binaries.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "resources.h"

namespace {

bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '\0') {
    std::fprintf(stderr,
                 "usage: resgen OUTDIR\n"
                 "Writes the program's bitmaps (logo.bmp, ...) into OUTDIR, creating it if needed.\n");
    return 2;
  }
  const std::filesystem::path outDir = argv[1];
  std::error_code error;
  std::filesystem::create_directories(outDir, error);
  if (error) {
    std::fprintf(stderr, "resgen: cannot create %s: %s\n", outDir.string().c_str(), error.message().c_str());
    return 1;
  }
  for (const auto& resource : mirabo::resgen::Resources()) {
    const std::filesystem::path path = outDir / resource.fileName;
    if (!WriteFile(path, resource.build())) {
      std::fprintf(stderr, "resgen: cannot write %s\n", path.string().c_str());
      return 1;
    }
  }
  return 0;
}
