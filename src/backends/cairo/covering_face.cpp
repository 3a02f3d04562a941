/*
 * Collects the characters of a text, asks fontconfig for the sans-serif font that suits them best,
 * and wraps the match as a cairo face. The fontconfig objects are freed by hand at the end, so an
 * early return added in between would have to free them too.
 */
#include "backends/cairo/covering_face.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

namespace mirabo {

FontFaceHandle FaceCovering(const std::string& text) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
  FcCharSet* characters = FcCharSetCreate();
  const auto* bytes = reinterpret_cast<const FcChar8*>(text.data());
  int left = static_cast<int>(text.size());
  while (left > 0) {
    FcChar32 character = 0;
    const int used = FcUtf8ToUcs4(bytes, &character, left);
    // Bytes that do not decode end the collection; the characters found so far still guide the
    // match.
    if (used <= 0) break;
    // Spaces and control characters need no glyph and should not influence the choice.
    if (character > ' ') FcCharSetAddChar(characters, character);
    bytes += used;
    left -= used;
  }
  FcPatternAddCharSet(pattern, FC_CHARSET, characters);
  // Fontconfig expects both substitutions before a match.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FontFaceHandle face(match != nullptr ? cairo_ft_font_face_create_for_pattern(match)
                                       : cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL,
                                                                    CAIRO_FONT_WEIGHT_NORMAL));
  // The cairo face keeps its own hold on the pattern, so this one can go.
  if (match != nullptr) FcPatternDestroy(match);
  FcCharSetDestroy(characters);
  FcPatternDestroy(pattern);
  return face;
}

}  // namespace mirabo
