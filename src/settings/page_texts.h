#pragma once

#include "resource_ids.h"
#include "saver/saver_texts.h"  // kFileNotFoundHeading, shared with the saver

namespace mirabo {

// The settings pages' messages.
inline constexpr const char* kNoFilesText = "No files were in the list.";
inline constexpr const char* kTooManyFilesFormat = "Too many files in the list, reduce number of file. (maximum %d files).";
inline constexpr const char* kTooManyColorsHeading =
    "Could not process the file because it contains too many color changes. (Maximum 72)\n";
inline constexpr const char* kTooManyStitchesHeading =
    "Could not read the file because it contains too many stitches. (maximum 64,000 stitches)\n";
inline constexpr const char* kFileDialogFailedText = "You choose too many files, then over memory limits.";
inline constexpr const char* kFileDialogFailedCaption = "Error";
// The values that could not be stored follow, one a line.
inline constexpr const char* kSettingsNotSavedHeading = "The settings could not be saved.\n\n";
inline constexpr const char* kDesignFileFilter = "VXF Files (*.vxf)|*.vxf|All Files (*.*)|*.*||";
// The number checks, from the string table, with %1 and %2 for the bounds.
inline constexpr const char* kEnterIntegerText = TEXT_ENTER_INTEGER;
inline constexpr const char* kEnterIntegerInRangeText = TEXT_ENTER_INTEGER_RANGE;

}  // namespace mirabo
