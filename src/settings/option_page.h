#pragma once

#include "resource_ids.h"
#include "settings/dialog_controls.h"
#include "settings/page_site.h"

namespace mirabo {

// The options page: three radio groups for the coded settings and three
// number boxes with up-down controls, kept within their ranges.
class COptionPage {
 public:
  // Radio buttons, one group per coded setting, codes 0.. in id order.
  static constexpr int kThicknessIds[] = {IDC_THICKNESS_THIN, IDC_THICKNESS_REGULAR, IDC_THICKNESS_BOLD};
  static constexpr int kRotateIds[] = {IDC_ROTATE_NONE, IDC_ROTATE_SMALL, IDC_ROTATE_HALF, IDC_ROTATE_FULL};
  static constexpr int kSpeedIds[] = {IDC_SPEED_1, IDC_SPEED_2, IDC_SPEED_3, IDC_SPEED_5};
  // Number boxes and their up-down controls.
  static constexpr int kUnitTimeEdit = IDC_UNIT_TIME;
  static constexpr int kSizeEdit = IDC_SIZE_PERCENT;
  static constexpr int kIntervalEdit = IDC_INTERVAL;
  static constexpr int kUnitTimeSpin = IDC_UNIT_TIME_SPIN;
  static constexpr int kSizeSpin = IDC_SIZE_SPIN;
  static constexpr int kIntervalSpin = IDC_INTERVAL_SPIN;

  COptionPage(DialogControls& controls, PageSite& site);

  // Moves the three numbers between the fields and their boxes. Saving checks
  // each box in turn; the first that is not a whole number in its range gets
  // a message and the focus, and the exchange fails.
  bool DoDataExchange(bool saveAndValidate);
  bool OnInitDialog();
  // Called by the sheet before the page is left or applied.
  bool OnKillActive() { return DoDataExchange(true); }
  // Takes the codes from the radio groups; a group with nothing checked gives
  // its last code.
  bool OnApply();
  // Any radio click or edit change: the sheet may apply.
  void OnControlChanged() { m_site.SetModified(true); }

  int m_nSpeed = 0;      // DrawStep code 0..3
  int m_nRotate = 0;     // Rotation code 0..3
  int m_nThickness = 0;  // PenSize code 0..2
  int m_nUnitTime = 0;   // DrawSpeed 1..10
  int m_nSize = 0;       // Reduction 30..100
  int m_nInterval = 0;   // HoldTime 50..500

 private:
  DialogControls& m_controls;
  PageSite& m_site;
};

}  // namespace mirabo
