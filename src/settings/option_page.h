#pragma once

#include "settings/dialog_controls.h"
#include "settings/page_site.h"

namespace mirabo {

// The options page: three radio groups for the coded settings and three
// number boxes with up-down controls, kept within their ranges.
class COptionPage {
 public:
  // Radio buttons, one group per coded setting, codes 0.. in id order.
  static constexpr int kThicknessIds[] = {1000, 1001, 1002};
  static constexpr int kRotateIds[] = {1009, 1010, 1011, 1012};
  static constexpr int kSpeedIds[] = {1013, 1014, 1015, 1016};
  // Number boxes and their up-down controls.
  static constexpr int kUnitTimeEdit = 1003;
  static constexpr int kSizeEdit = 1004;
  static constexpr int kIntervalEdit = 1005;
  static constexpr int kUnitTimeSpin = 1006;
  static constexpr int kSizeSpin = 1007;
  static constexpr int kIntervalSpin = 1008;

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
