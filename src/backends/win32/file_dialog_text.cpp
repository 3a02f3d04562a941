/*
 * Swaps the bars of a filter for the NULs the file dialog reads, and splits the dialog's
 * NUL-separated answer back into full paths.
 */
#include "backends/win32/file_dialog_text.h"

namespace mirabo {

std::wstring FileDialogFilter(const std::wstring& barSeparated) {
  std::wstring filter = barSeparated;
  for (wchar_t& c : filter) {
    if (c == L'|') c = L'\0';
  }
  return filter;
}

std::vector<std::wstring> ChosenPaths(const std::wstring& buffer) {
  std::vector<std::wstring> parts;
  size_t start = 0;
  while (start < buffer.size() && buffer[start] != L'\0') {
    size_t end = buffer.find(L'\0', start);
    if (end == std::wstring::npos) end = buffer.size();
    parts.push_back(buffer.substr(start, end - start));
    // Steps over the NUL. The parts C:\a, b.txt and c.txt become the paths C:\a\b.txt and
    // C:\a\c.txt; a single part is already a full path.
    start = end + 1;
  }
  if (parts.size() <= 1) return parts;

  // A folder and names. The root folder already ends in a backslash.
  std::wstring folder = parts[0];
  if (folder.back() != L'\\') folder += L'\\';
  std::vector<std::wstring> paths;
  for (size_t i = 1; i < parts.size(); ++i) paths.push_back(folder + parts[i]);
  return paths;
}

}  // namespace mirabo
