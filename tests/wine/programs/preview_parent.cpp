// A window for the saver's preview that lives as long as a test wants: a
// top-level window of the given client size whose handle it prints in decimal,
// for /p. It answers its messages (the saver's child sends its parent some
// while it is made) until the stop file exists, then destroys itself, which
// ends the preview, and exits.
//
// usage: preview_parent.exe WIDTH HEIGHT STOP_FILE
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cwchar>

#include "framed_window.h"

namespace {

constexpr DWORD kStopPollMs = 50;

bool StopFileExists(const wchar_t* path) { return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 4) {
    std::printf("FAILED: usage: preview_parent WIDTH HEIGHT STOP_FILE\n");
    return 1;
  }
  const HWND parent =
      CreateFramedWindow(L"MiraboKunPreviewParent", L"Preview parent", _wtoi(argv[1]), _wtoi(argv[2]));
  if (parent == nullptr) {
    std::printf("FAILED: no window\n");
    return 1;
  }
  std::printf("%llu\n", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(parent)));
  std::fflush(stdout);

  while (!StopFileExists(argv[3])) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, kStopPollMs, QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }
  DestroyWindow(parent);
  return 0;
}
