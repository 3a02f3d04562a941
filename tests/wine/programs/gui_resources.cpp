// Prints the GDI and USER object counts of a running process, found by its
// image name, for the soak run to sample over time.
//
// usage: gui_resources.exe IMAGE_NAME   (e.g. MiraboKun.scr)
// Prints "gdi N", "user N" and "error N" (GetLastError after the calls, so
// that a count of 0 from an unimplemented call can be told from a real 0).
// Exits 1 when no such process is running or it cannot be opened.
#include <windows.h>

#include <cstdio>

#include "find_process.h"

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::printf("FAILED: usage: gui_resources IMAGE_NAME\n");
    return 1;
  }
  const DWORD processId = FindProcess(argv[1]);
  if (processId == 0) {
    std::printf("FAILED: no process named %ls\n", argv[1]);
    return 1;
  }
  const HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, processId);
  if (process == nullptr) {
    std::printf("FAILED: cannot open process %lu (error %lu)\n", processId, GetLastError());
    return 1;
  }
  SetLastError(ERROR_SUCCESS);
  const DWORD gdi = GetGuiResources(process, GR_GDIOBJECTS);
  const DWORD user = GetGuiResources(process, GR_USEROBJECTS);
  const DWORD error = GetLastError();
  CloseHandle(process);
  std::printf("pid %lu\ngdi %lu\nuser %lu\nerror %lu\n", processId, gdi, user, error);
  return 0;
}
