/*
 * Turns a font description into a cairo font of the right pixel size and keeps the result for
 * reuse. CachedScaledFont searches by description and resolution, and on a miss has
 * CreateScaledFont choose the face, work out the size and build the font. The cache is static, has
 * no lock and owns its fonts, so callers borrow them.
 */
#include "backends/cairo/cairo_fonts.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace mirabo {

namespace {

constexpr const char* kDefaultFace = "Arial";
constexpr int kDefaultPointSize = 10;
constexpr int kPointsPerInch = 72;
// From semibold up the bold face is taken; cairo offers only the two.
constexpr int kFirstBoldWeight = 600;
// The notice shrinks its letters a pixel at a time in a small window; more
// than this many fonts start the cache again.
constexpr size_t kCachedFonts = 16;

FontOptionsHandle CrispOptions() {
  FontOptionsHandle options(cairo_font_options_create());
  // Hinted metrics round the advances to whole pixels, so a text's width is the sum of whole
  // steps.
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_NONE);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_FULL);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_ON);
  return options;
}

ScaledFontHandle AtSize(cairo_font_face_t* face, double size, const cairo_font_options_t* options) {
  cairo_matrix_t fontMatrix;
  cairo_matrix_t identity;
  cairo_matrix_init_scale(&fontMatrix, size, size);
  // The identity matrix makes one font unit of size one device pixel, so `size` is in pixels.
  cairo_matrix_init_identity(&identity);
  return ScaledFontHandle(cairo_scaled_font_create(face, &fontMatrix, &identity, options));
}

}  // namespace

ScaledFontHandle CreateScaledFont(const FontDescription& font, int logPixelsY) {
  const std::string family = font.faceName.empty() ? kDefaultFace : font.faceName;
  FontFaceHandle face(cairo_toy_font_face_create(family.c_str(),
                                                 font.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                                 font.weight >= kFirstBoldWeight ? CAIRO_FONT_WEIGHT_BOLD
                                                                                 : CAIRO_FONT_WEIGHT_NORMAL));
  const FontOptionsHandle options = CrispOptions();

  double size = 0;
  if (font.height < 0) {
    // The conversion to double comes before the absolute value, so even the lowest int has a valid
    // result.
    size = std::abs(static_cast<double>(font.height));
  } else if (font.height == 0) {
    // At 96 pixels per inch, 10 * 96 / 72 is 13.3, which becomes 13.
    size = MulDiv(kDefaultPointSize, logPixelsY, kPointsPerInch);
  } else {
    // The cell height scales with the size; measure it once at a size of one.
    FontOptionsHandle unhinted(cairo_font_options_copy(options.get()));
    // Hinted metrics would round the ascent and descent of a one-pixel font to whole pixels and
    // spoil the ratio. Unrounded, 0.9 and 0.2 make a cell of 1.1, so a height of 22 gives size 20.
    cairo_font_options_set_hint_metrics(unhinted.get(), CAIRO_HINT_METRICS_OFF);
    const ScaledFontHandle unit = AtSize(face.get(), 1.0, unhinted.get());
    cairo_font_extents_t extents;
    cairo_scaled_font_extents(unit.get(), &extents);
    const double cell = extents.ascent + extents.descent;
    size = cell > 0 ? font.height / cell : font.height;
  }
  return AtSize(face.get(), size, options.get());
}

cairo_scaled_font_t* CachedScaledFont(const FontDescription& font, int logPixelsY) {
  struct Entry {
    FontDescription font;
    int logPixelsY;
    ScaledFontHandle scaled;
  };
  static std::vector<Entry> cache;
  for (const Entry& entry : cache) {
    if (entry.logPixelsY == logPixelsY && entry.font == font) return entry.scaled.get();
  }
  // Clearing destroys the fonts held so far, and pointers handed out earlier end with them.
  if (cache.size() >= kCachedFonts) cache.clear();
  cache.push_back({font, logPixelsY, CreateScaledFont(font, logPixelsY)});
  return cache.back().scaled.get();
}

}  // namespace mirabo
