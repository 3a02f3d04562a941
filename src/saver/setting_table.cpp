#include "saver/setting_table.h"

#include "platform/ascii_case.h"
#include "resource_ids.h"
#include "saver/saver_settings.h"

namespace mirabo {
namespace {

constexpr int kThicknessIds[] = {IDC_THICKNESS_THIN, IDC_THICKNESS_REGULAR, IDC_THICKNESS_BOLD};
constexpr int kRotateIds[] = {IDC_ROTATE_NONE, IDC_ROTATE_SMALL, IDC_ROTATE_HALF, IDC_ROTATE_FULL};
constexpr int kSpeedIds[] = {IDC_SPEED_1, IDC_SPEED_2, IDC_SPEED_3, IDC_SPEED_5};

constexpr SettingRow kRows[] = {
    {kPenSize, "PenSize", 1, SettingControl::kRadioGroup, 0, 2, kThicknessIds, 0, 0,
     "line thickness: 0 thin, 1 regular, 2 bold"},
    {kRotation, "Rotation", 1, SettingControl::kRadioGroup, 0, 3, kRotateIds, 0, 0,
     "turning: 0 none, 1 small, 2 half, 3 full"},
    {kDrawSpeed, "DrawSpeed", 3, SettingControl::kNumberBox, 1, 10, {}, IDC_UNIT_TIME, IDC_UNIT_TIME_SPIN,
     "unit time between drawing steps, in tens of milliseconds"},
    {kReduction, "Reduction", 60, SettingControl::kNumberBox, 30, 100, {}, IDC_SIZE_PERCENT, IDC_SIZE_SPIN,
     "size of a design, in percent"},
    {kHoldTime, "HoldTime", 100, SettingControl::kNumberBox, 50, 500, {}, IDC_INTERVAL, IDC_INTERVAL_SPIN,
     "interval a finished design stays, in unit times"},
    {kDrawStep, "DrawStep", 2, SettingControl::kRadioGroup, 0, 3, kSpeedIds, 0, 0,
     "stitches per step: 0 one, 1 two, 2 three, 3 five"},
};
static_assert(std::size(kRows) == kSettingCount);

constexpr bool RowsInIdOrder() {
  for (int i = 0; i < kSettingCount; ++i) {
    if (kRows[i].id != i) return false;
  }
  return true;
}
static_assert(RowsInIdOrder());

}  // namespace

std::span<const SettingRow> SettingTable() { return kRows; }

const SettingRow& Setting(SettingId id) { return kRows[id]; }

const SettingRow* FindSetting(const std::string& valueName) {
  for (const SettingRow& row : kRows) {
    if (EqualsIgnoringCase(valueName, row.valueName)) return &row;
  }
  return nullptr;
}

int ReadSetting(Profile& profile, SettingId id) {
  return profile.GetProfileInt(kConfigSection, kRows[id].valueName, kRows[id].defaultValue);
}

}  // namespace mirabo
