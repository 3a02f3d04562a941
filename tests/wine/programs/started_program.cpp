// Stands in for a system program that the program under test starts, which
// Wine lacks or which would do too much (the screen saver settings): it notes
// how it was started and ends.
//
// usage: copied over the program it stands in for; MIRABO_STARTED_LOG names
// the file (a Windows path) to which it appends its command line, in UTF-8,
// one line a start. Exits 1 when it cannot write it.
#include <windows.h>

#include <cstdio>
#include <string>

int wmain() {
  wchar_t log[MAX_PATH];
  const DWORD length = GetEnvironmentVariableW(L"MIRABO_STARTED_LOG", log, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return 1;
  const wchar_t* line = GetCommandLineW();
  const int size = WideCharToMultiByte(CP_UTF8, 0, line, -1, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(size > 0 ? size - 1 : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, line, -1, bytes.data(), size, nullptr, nullptr);
  FILE* file = _wfopen(log, L"ab");
  if (file == nullptr) return 1;
  std::fprintf(file, "%s\n", bytes.c_str());
  return std::fclose(file) == 0 ? 0 : 1;
}
