#pragma once

#include "backends/cairo/cairo_handles.h"
#include "platform/device_context.h"

namespace mirabo {

// The font a description asks for, found through fontconfig ("Arial" gets a
// metric-compatible face where Arial itself is missing) and sized the Windows
// way: a negative height is the character height in pixels, a positive one the
// cell height (ascent plus descent), zero 10 points at the given resolution.
// Glyphs are drawn without antialiasing, advances are whole pixels.
ScaledFontHandle CreateScaledFont(const FontDescription& font, int logPixelsY);

// What a context draws text in before a font is selected: the bold, 16-pixel
// cell of the system font.
FontDescription DefaultFontDescription();

}  // namespace mirabo
