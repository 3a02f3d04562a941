#pragma once

#include <string>

#include "backends/cairo/cairo_handles.h"

namespace mirabo {

// A sans-serif face, found through fontconfig, that has glyphs for every
// character of the text (well-formed UTF-8): a message can mix Japanese and a
// path in any script. Cairo's own sans-serif where fontconfig finds nothing.
FontFaceHandle FaceCovering(const std::string& text);

}  // namespace mirabo
