#include "settings/page_profile.h"

#include "saver/saver_settings.h"

namespace mirabo {
namespace {

// Each number of the options page and the setting it is stored as.
struct OptionField {
  const NumberSetting& setting;
  int COptionPage::*field;
};
constexpr OptionField kOptionFields[] = {
    {kPenSizeSetting, &COptionPage::m_nThickness},  {kRotationSetting, &COptionPage::m_nRotate},
    {kDrawSpeedSetting, &COptionPage::m_nUnitTime}, {kReductionSetting, &COptionPage::m_nSize},
    {kHoldTimeSetting, &COptionPage::m_nInterval},  {kDrawStepSetting, &COptionPage::m_nSpeed},
};

std::string FullName(const char* section, const std::string& name) { return std::string(section) + "\\" + name; }

}  // namespace

void LoadDesignList(Profile& profile, CListPage& page) {
  for (int i = 0; i < kMaxDesignFiles; ++i) {
    page.m_strDesignFiles[i] = profile.GetProfileString(kFileListSection, DesignFileValueName(i), "");
  }
}

void LoadOptions(Profile& profile, COptionPage& page) {
  for (const OptionField& option : kOptionFields) page.*option.field = ReadNumberSetting(profile, option.setting);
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
  for (const OptionField& option : kOptionFields) {
    if (!profile.WriteProfileInt(kConfigSection, option.setting.name, page.*option.field)) {
      failed.push_back(FullName(kConfigSection, option.setting.name));
    }
  }
  return failed;
}

}  // namespace mirabo
