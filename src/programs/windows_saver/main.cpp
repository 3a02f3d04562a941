// The program's entry: builds the Windows services and the settings sheet,
// lets CSaverApp start what the command line asks for and runs the message
// loop while a saver window lives.
#include <string>
#include <vector>

#include "app/saver_app.h"
#include "app/saver_switches.h"
#include "backends/win32/installed_designs.h"
#include "backends/win32/registry_profile.h"
#include "backends/win32/utf16.h"
#include "backends/win32/win32_app_shell.h"
#include "backends/win32/win32_file_opener.h"
#include "backends/win32/win32_message_boxes.h"
#include "backends/win32/win32_property_sheet.h"
#include "backends/win32/win32_screen.h"
#include "backends/win32/win32_window_system.h"
#include "backends/win32/windows_api.h"
#include "platform/random_generator.h"
#include "resource_ids.h"
#include "saver/saver_settings.h"
#include "settings/saver_sheet.h"

#include <shellapi.h>

namespace {

constexpr wchar_t kCompanyKey[] = L"HarrowbyAlbarosa";
constexpr wchar_t kFallbackTitle[] = L"MiraboKun";
// The design shown while the settings name none and no other design is
// installed beside it.
constexpr const char* kDefaultDesignFile = "C:\\Program Files\\Harrowby\\Saver1\\Designs\\mirabo.vxf";

// The arguments after the program path, as UTF-8.
std::vector<std::string> CommandLineArguments() {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> result;
  for (int i = 1; arguments != nullptr && i < count; ++i) result.push_back(mirabo::Utf16ToUtf8(arguments[i]));
  LocalFree(arguments);
  return result;
}

// The application title of the string table: box caption and registry branch.
std::wstring ApplicationTitle(HINSTANCE instance) {
  const wchar_t* text = nullptr;
  // A length of 0 asks for a read-only pointer into the resource itself.
  const int length = LoadStringW(instance, IDS_APP_TITLE, reinterpret_cast<LPWSTR>(&text), 0);
  return length > 0 ? std::wstring(text, static_cast<size_t>(length)) : kFallbackTitle;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int /*show*/) {
  const std::wstring title = ApplicationTitle(instance);
  mirabo::RegistryProfile profile(kCompanyKey, title);
  mirabo::Win32FileOpener files;
  // Read at every start, by every user: what the installers put there counts
  // for all the users of the machine, also those who never installed it.
  const std::vector<std::string> installedDesigns =
      mirabo::InstalledDesigns(files, kDefaultDesignFile, mirabo::kMaxDesignFiles);
  mirabo::Win32Screen screen;
  mirabo::RandomGenerator random;
  mirabo::Win32MessageBoxes messages(title);
  mirabo::Win32WindowSystem windows(instance);
  mirabo::Win32AppShell shell(instance, [&] {
    mirabo::Win32PropertySheet host(instance, messages, {IDD_FILE_PAGE, IDD_OPTION_PAGE},
                                    mirabo::Utf8ToUtf16(mirabo::FolderOf(kDefaultDesignFile)));
    mirabo::CSaverSheet sheet(profile, files, {host.Controls(mirabo::CSaverSheet::kListPage), host.Site(mirabo::CSaverSheet::kListPage)},
                              {host.Controls(mirabo::CSaverSheet::kOptionPage), host.Site(mirabo::CSaverSheet::kOptionPage)});
    sheet.LoadFromProfile(installedDesigns);
    host.Show(sheet, title + L" Settings", IDI_EMBLEM);
  });
  // With none installed, the one default path, which the saver reports
  // missing; the sheet's list then starts empty.
  const mirabo::PlatformServices services{
      profile, files, screen, random, messages, windows,
      installedDesigns.empty() ? std::vector<std::string>{kDefaultDesignFile} : installedDesigns};
  mirabo::CSaverApp app(services, shell);

  // False: the About box or the settings sheet has been shown, a check
  // failed, or no window could be made; the program never runs without a
  // window.
  if (!app.InitInstance(mirabo::ReadSaverSwitches(CommandLineArguments()))) return 0;

  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
