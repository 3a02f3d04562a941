#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace mirabo::gen {

// A file that a generator writes, and the code that makes its bytes.
struct GeneratedFile {
  const char* fileName;
  std::vector<uint8_t> (*build)();
};

// The whole of a generator program `NAME OUTDIR`: writes every file into
// OUTDIR, creating it if needed. Returns the exit status: 0, 1 after a
// one-line error, 2 after the usage text.
int RunGenerator(int argc, char** argv, const char* name, const char* description,
                 std::span<const GeneratedFile> files);

}  // namespace mirabo::gen
