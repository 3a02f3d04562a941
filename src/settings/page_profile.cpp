/*
 * Copies values between the profile and the pages' public members, one fixed slot or table row at
 * a time. Loading overwrites every slot, so nothing of an earlier load remains; storing walks the
 * same slots and rows, goes on past a failed write and gathers the names that failed.
 */
#include "settings/page_profile.h"

#include "saver/saver_settings.h"
#include "saver/setting_table.h"

namespace mirabo {
namespace {

std::string FullName(const char* section, const std::string& name) { return std::string(section) + "\\" + name; }

}  // namespace

void LoadDesignList(Profile& profile, CListPage& page, const std::vector<std::string>& defaultDesigns) {
  // Asked once, before the loop, so the slots come all from the profile or all from the defaults,
  // never mixed.
  const bool stored = HoldsDesignList(profile);
  for (int i = 0; i < kMaxDesignFiles; ++i) {
    std::string& entry = page.m_strDesignFiles[i];
    if (stored) {
      entry = profile.GetProfileString(kFileListSection, DesignFileValueName(i), "");
    } else {
      // With two defaults, slots 0 and 1 take them and the others become empty; defaults past
      // kMaxDesignFiles are left out.
      entry = static_cast<size_t>(i) < defaultDesigns.size() ? defaultDesigns[i] : "";
    }
  }
}

void LoadOptions(Profile& profile, COptionPage& page) {
  for (const SettingRow& row : SettingTable()) page.m_values[row.id] = ReadSetting(profile, row.id);
}

std::vector<std::string> StoreDesignList(Profile& profile, const CListPage& page) {
  std::vector<std::string> failed;
  for (int i = 0; i < kMaxDesignFiles; ++i) {
    const std::string name = DesignFileValueName(i);
    if (!profile.WriteProfileString(kFileListSection, name, page.m_strDesignFiles[i])) {
      failed.push_back(FullName(kFileListSection, name));
    }
  }
  return failed;
}

std::vector<std::string> StoreOptions(Profile& profile, const COptionPage& page) {
  std::vector<std::string> failed;
  for (const SettingRow& row : SettingTable()) {
    if (!profile.WriteProfileInt(kConfigSection, row.valueName, page.m_values[row.id])) {
      failed.push_back(FullName(kConfigSection, row.valueName));
    }
  }
  return failed;
}

}  // namespace mirabo
