/*
 * Runs a generator from its command line: checks for a single non-empty folder argument, creates
 * that folder, then builds and writes the files in table order. The first file that cannot be
 * written ends the run, leaving the earlier ones in place.
 */
#include "generator_main.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace mirabo::gen {
namespace {

bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a write that fails only now, as on a full disk, still shows in
  // the state returned below.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

int RunGenerator(int argc, char** argv, const char* name, const char* description,
                 std::span<const GeneratedFile> files) {
  if (argc != 2 || argv[1][0] == '\0') {
    std::fprintf(stderr, "usage: %s OUTDIR\n%s\n", name, description);
    return 2;
  }
  const std::filesystem::path outDir = argv[1];
  std::error_code error;
  std::filesystem::create_directories(outDir, error);
  if (error) {
    std::fprintf(stderr, "%s: cannot create %s: %s\n", name, outDir.string().c_str(), error.message().c_str());
    return 1;
  }
  for (const GeneratedFile& file : files) {
    const std::filesystem::path path = outDir / file.fileName;
    // A name may hold folders (linux/icons/...).
    std::filesystem::create_directories(path.parent_path(), error);
    if (!WriteFile(path, file.build())) {
      std::fprintf(stderr, "%s: cannot write %s\n", name, path.string().c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace mirabo::gen
