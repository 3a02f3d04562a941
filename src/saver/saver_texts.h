#pragma once

#include "design/vxf_reader.h"
#include "platform/colorref.h"
#include "platform/message_language.h"
#include "resource_ids.h"

namespace mirabo {

// The saver's look and its words.
inline constexpr COLORREF kBackgroundColor = 0x00FFD7BE;  // red 190, green 215, blue 255
inline constexpr int kLogoBitmapId = IDB_LOGO;
inline constexpr int kLogoWidth = 170;
inline constexpr int kLogoHeight = 74;
inline constexpr const char* kCaptionText = "Embroidery designs by Harrowby Albarosa.";
inline constexpr const char* kCaptionFace = "Arial";
inline constexpr int kCaptionPoints = 10;
// The width the caption's random x leaves free at the right edge: the
// caption's own width at 96 pixels per inch, with room to spare.
inline constexpr int kCaptionRoom = 300;

// Box texts; the path follows them.
inline constexpr const char* kMissingFileHeading = "ファイルが見つかりません\n\n";
inline constexpr const char* kFileNotFoundHeading = "File not found.\n\n";
inline constexpr const char* kNotADesignFileHeading = "Not a design file.\n\n";

// Heads a box naming design files that are not there: Windows' own heading,
// or its English words.
inline const char* MissingFileHeading(MessageLanguage language) {
  return language == MessageLanguage::kEnglish ? kFileNotFoundHeading : kMissingFileHeading;
}

// Heads a box naming a design the reader refused: one that is not there, or
// one that is not a design.
inline const char* UnreadableDesignHeading(VxfReadStatus status, MessageLanguage language) {
  return status == VxfReadStatus::kCannotOpen ? MissingFileHeading(language) : kNotADesignFileHeading;
}

}  // namespace mirabo
