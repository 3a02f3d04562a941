#pragma once

#include <string>

#include "platform/app_shell.h"
#include "platform/input_file.h"
#include "platform/message_boxes.h"
#include "platform/profile.h"
#include "platform/win32/windows_api.h"

namespace mirabo {

// Start-up's needs on Windows: the About box from the dialog resource, the
// settings sheet over the registry, file checks and the preview parent's
// client area.
class Win32AppShell : public AppShell {
 public:
  // `title` is the application title; the sheet's caption starts with it.
  Win32AppShell(HINSTANCE instance, Profile& profile, FileOpener& files, MessageBoxes& messages, std::wstring title);

  void ShowAboutBox() override;
  void ShowSettingsSheet() override;
  bool FileExists(const std::string& path) override;
  bool GetParentClientRect(uintptr_t parent, Rect& client) override;

 private:
  HINSTANCE m_instance;
  Profile& m_profile;
  FileOpener& m_files;
  MessageBoxes& m_messages;
  std::wstring m_title;
};

}  // namespace mirabo
