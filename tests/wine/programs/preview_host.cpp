// Hosts the saver's preview: a top-level window of known client size whose
// handle is passed with /p. Checks the child the saver puts into it, then
// destroys the host and checks that the saver ends. Prints one line per
// check; exits 1 when any failed.
//
// usage: preview_host.exe PATH\TO\MiraboKun.scr
#include <windows.h>

#include <cstdio>
#include <string>

#include "framed_window.h"

namespace {

constexpr int kClientWidth = 152;
constexpr int kClientHeight = 112;
constexpr DWORD kChildWaitMs = 15000;
constexpr DWORD kExitWaitMs = 10000;
constexpr wchar_t kSaverClass[] = L"MiraboKunSaverWindow";

// Raised only by Check; wmain turns any nonzero count into exit status 1.
int g_failures = 0;

void Check(bool passed, const char* what) {
  if (passed) {
    std::printf("ok %s\n", what);
  } else {
    std::printf("FAILED: %s\n", what);
    ++g_failures;
  }
  // Flushing after each check lets a reader on a pipe see the results so far even if a later step
  // hangs or the program is killed.
  std::fflush(stdout);
}

// Handles the host's messages for up to `ms`; the saver's child sends its
// parent messages while it is being made, so the host must keep answering.
void PumpFor(DWORD ms, HANDLE process) {
  const ULONGLONG end = GetTickCount64() + ms;
  for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
    // With a null process the handle count is 0, so only input or the timeout ends the wait. The
    // loop has just tested now < end, so the difference is positive and the cast cannot wrap.
    MsgWaitForMultipleObjects(process ? 1 : 0, &process, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    // A process handle stays signalled once the process has ended; without this return every later
    // wait would come back at once and the loop would spin until the deadline.
    if (process && WaitForSingleObject(process, 0) == WAIT_OBJECT_0) return;
  }
}

// Looks for the saver's window among the host's direct children about every 50 ms. Returns null
// when kChildWaitMs runs out, or sooner if the saver has already ended.
HWND WaitForChild(HWND host, HANDLE process) {
  const ULONGLONG end = GetTickCount64() + kChildWaitMs;
  while (GetTickCount64() < end) {
    if (HWND child = FindWindowExW(host, nullptr, kSaverClass, nullptr)) return child;
    if (WaitForSingleObject(process, 0) == WAIT_OBJECT_0) return nullptr;
    PumpFor(50, process);
  }
  return nullptr;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::printf("FAILED: usage: preview_host PATH_TO_SCR\n");
    return 1;
  }
  const HWND host = CreateFramedWindow(L"MiraboKunPreviewHost", L"Preview host", kClientWidth, kClientHeight);
  if (host == nullptr) {
    std::printf("FAILED: no host window\n");
    return 1;
  }
  PumpFor(200, nullptr);
  RECT hostClient{};
  GetClientRect(host, &hostClient);
  Check(hostClient.right == kClientWidth && hostClient.bottom == kClientHeight, "the host has its client size");

  // The quotes keep a path with spaces in one argument. The handle follows in decimal, so a handle
  // of 0x1A2 is passed as 418. The string is not const because CreateProcessW may write to its
  // command line buffer.
  std::wstring commandLine = L"\"" + std::wstring(argv[1]) + L"\" /p " +
                             std::to_wstring(static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(host)));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION saver{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &saver)) {
    std::printf("FAILED: the saver could not be started (error %lu)\n", GetLastError());
    DestroyWindow(host);
    return 1;
  }

  const HWND child = WaitForChild(host, saver.hProcess);
  Check(child != nullptr, "a saver window appears in the host");
  if (child != nullptr) {
    // IsChild also accepts deeper descendants, and GetParent gives the owner for a popup; together
    // they require a direct child.
    Check(IsChild(host, child) && GetParent(child) == host, "it is a child of the host");
    const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
    Check((style & WS_CHILD) && (style & WS_VISIBLE), "it is a visible child window");
    RECT childClient{};
    GetClientRect(child, &childClient);
    Check(childClient.right == hostClient.right && childClient.bottom == hostClient.bottom,
          "its client size is the host's");
    RECT childScreen{};
    GetWindowRect(child, &childScreen);
    POINT origin{0, 0};
    ClientToScreen(host, &origin);
    // GetWindowRect answers in screen coordinates, so the host's client corner is converted to
    // them before comparing.
    Check(childScreen.left == origin.x && childScreen.top == origin.y, "it starts at the host's client origin");
    DWORD owner = 0;
    GetWindowThreadProcessId(child, &owner);
    Check(owner != GetCurrentProcessId(), "it does not belong to the host's process");
    Check(owner == saver.dwProcessId, "it belongs to the saver's process");
    PumpFor(500, saver.hProcess);
    Check(WaitForSingleObject(saver.hProcess, 0) == WAIT_TIMEOUT, "the saver keeps running while the host lives");
  }

  // Destroying the host destroys its child windows too, which is what the saver has to react to.
  // No pumping is needed in the wait below, since the host is gone.
  DestroyWindow(host);
  const bool ended = WaitForSingleObject(saver.hProcess, kExitWaitMs) == WAIT_OBJECT_0;
  Check(ended, "the saver ends when the host is destroyed");
  if (!ended) {
    TerminateProcess(saver.hProcess, 1);
    // TerminateProcess only starts the termination, so wait for the process to be really gone.
    WaitForSingleObject(saver.hProcess, 5000);
  }
  CloseHandle(saver.hThread);
  CloseHandle(saver.hProcess);
  return g_failures == 0 ? 0 : 1;
}
