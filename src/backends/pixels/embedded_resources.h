#pragma once

#include <cstddef>

namespace mirabo::embedded {

// res/logo.bmp, built into the program so nothing is read from disk at run
// time; generated from the file by the build.
extern const unsigned char kLogoBmp[];
extern const std::size_t kLogoBmpSize;

}  // namespace mirabo::embedded
