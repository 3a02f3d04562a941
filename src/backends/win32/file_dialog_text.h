#pragma once

#include <string>
#include <vector>

// The file-open dialog's own text formats. No Windows header here, so that
// the native tests can check them.
namespace mirabo {

// "Name|Pattern|Name|Pattern||" as the dialog wants it: every '|' a NUL.
std::wstring FileDialogFilter(const std::wstring& barSeparated);

// The dialog's name buffer after a multiple selection: one full path, or the
// folder followed by the chosen names, each ending in a NUL, and one more NUL
// at the end. Gives the full paths in the dialog's order; stops at the end of
// `buffer` even when the final NUL is missing.
std::vector<std::wstring> ChosenPaths(const std::wstring& buffer);

}  // namespace mirabo
