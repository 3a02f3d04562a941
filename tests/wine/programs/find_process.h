// The helpers' way to a running program: its process id by image name.
#pragma once

#include <windows.h>

#include <tlhelp32.h>

#include <cwchar>

// The first process with that image name (e.g. MiraboKun.scr); 0 when none.
// The tests run one instance at a time.
inline DWORD FindProcess(const wchar_t* imageName) {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return 0;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  DWORD found = 0;
  for (BOOL more = Process32FirstW(snapshot, &entry); more && found == 0; more = Process32NextW(snapshot, &entry)) {
    if (_wcsicmp(entry.szExeFile, imageName) == 0) found = entry.th32ProcessID;
  }
  CloseHandle(snapshot);
  return found;
}
