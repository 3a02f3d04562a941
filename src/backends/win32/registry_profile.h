#pragma once

#include <string>

#include "platform/profile.h"

namespace mirabo {

// Settings under HKEY_CURRENT_USER\Software\<company>\<application>\<section>:
// numbers as REG_DWORD, texts as REG_SZ. A missing value, a value of another
// type or a key that cannot be opened gives the default. Reading creates the
// application and section keys when they are missing, but writes no value.
class RegistryProfile : public Profile {
 public:
  RegistryProfile(std::wstring company, std::wstring application);

  int GetProfileInt(const std::string& section, const std::string& name, int defaultValue) override;
  std::string GetProfileString(const std::string& section, const std::string& name,
                               const std::string& defaultValue) override;

  bool WriteProfileInt(const std::string& section, const std::string& name, int value) override;
  bool WriteProfileString(const std::string& section, const std::string& name, const std::string& value) override;

 private:
  std::wstring SectionPath(const std::string& section) const;

  std::wstring m_company;
  std::wstring m_application;
};

}  // namespace mirabo
