// Feeds arbitrary text through everything a settings file goes through: the
// INI profile, the saver's reading of it and the settings sheet's load and
// first showing of both pages; then stores the loaded options back and checks
// that the file's text reads back to the same values.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "backends/headless/memory_input_file.h"
#include "backends/posix/ini_profile.h"
#include "saver/saver_settings.h"
#include "saver/setting_table.h"
#include "settings/memory_dialog_controls.h"
#include "settings/saver_sheet.h"

namespace {

using namespace mirabo;

class SilentSite : public PageSite {
 public:
  void SetModified(bool /*modified*/) override {}
  void ShowMessage(const std::string& /*text*/, MessageIcon /*icon*/) override {}
  void ShowCaptionedMessage(const std::string& /*text*/, const std::string& /*caption*/) override {}
  FileDialogResult ChooseFiles(const std::string& /*filter*/, std::vector<std::string>& /*paths*/) override {
    return FileDialogResult::kCancel;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  IniProfile profile = IniProfile::FromText(std::string(reinterpret_cast<const char*>(data), size));

  const SaverSettings settings = ReadSaverSettings(profile, {"/bundled/a.vxf", "/bundled/b.vxf"});
  if (settings.fileCount < 1 || settings.fileCount > kMaxDesignFiles) std::abort();

  MemoryFileOpener files;
  MemoryDialogControls listControls;
  MemoryDialogControls optionControls;
  SilentSite listSite;
  SilentSite optionSite;
  CSaverSheet sheet(profile, files, {listControls, listSite}, {optionControls, optionSite});
  sheet.LoadFromProfile();
  sheet.OnInitPage(CSaverSheet::kListPage);
  sheet.OnInitPage(CSaverSheet::kOptionPage);

  // What is stored reads back as it was stored.
  for (const SettingRow& row : SettingTable()) {
    const int value = sheet.m_optionPage.m_values[row.id];
    if (!profile.WriteProfileInt(kConfigSection, row.valueName, value)) std::abort();
  }
  IniProfile reread = IniProfile::FromText(profile.ToText());
  for (const SettingRow& row : SettingTable()) {
    if (ReadSetting(reread, row.id) != sheet.m_optionPage.m_values[row.id]) std::abort();
  }
  return 0;
}
