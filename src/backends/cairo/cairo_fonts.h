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

// The font CreateScaledFont makes, kept for the next text in the same
// description at the same resolution: finding a face through fontconfig
// costs more than drawing the text. A handful is kept, the program's
// fonts being the caption's and the notice's; it lives as long as the
// program, which draws on one thread; the pointer holds until the next call.
cairo_scaled_font_t* CachedScaledFont(const FontDescription& font, int logPixelsY);

}  // namespace mirabo
