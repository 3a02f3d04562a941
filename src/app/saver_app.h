#pragma once

#include <string>
#include <vector>

#include "platform/app_shell.h"
#include "platform/platform_services.h"

namespace mirabo {

// The program's start: seeds the generator and dispatches on the command line
// a screensaver is started with.
class CSaverApp {
 public:
  CSaverApp(const PlatformServices& services, AppShell& shell);

  // `arguments` are those after the program path. True: a saver window runs,
  // so run the message loop; false: end the program now.
  bool InitInstance(std::vector<std::string> arguments);
  void OnAppAbout();

 private:
  bool StartPreview(const std::vector<std::string>& arguments);
  bool StartFullScreen();

  PlatformServices m_services;
  AppShell& m_shell;
};

}  // namespace mirabo
