#pragma once

#include <string>
#include <vector>

#include "platform/profile.h"
#include "settings/list_page.h"
#include "settings/option_page.h"

namespace mirabo {

// Moves the pages' values between the profile and the pages: loaded before a
// page shows, stored after an apply it accepted.

// File01..File20 into m_strDesignFiles; a missing value is empty. Without a
// File01 value the page starts from `defaultDesigns`, the list the saver shows
// then, so that OK stores it as it is.
void LoadDesignList(Profile& profile, CListPage& page, const std::vector<std::string>& defaultDesigns = {});
// The six numbers of Config, missing ones taking the saver's defaults.
void LoadOptions(Profile& profile, COptionPage& page);

// Each writes all its values, also after one has failed, and returns the
// values that could not be written as "Section\Name" (empty: all stored).
// The list is stored whole, its empty entries included, so no stale File
// value outlives a shorter list.
std::vector<std::string> StoreDesignList(Profile& profile, const CListPage& page);
std::vector<std::string> StoreOptions(Profile& profile, const COptionPage& page);

}  // namespace mirabo
