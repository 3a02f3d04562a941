#pragma once

#include "platform/dialog_controls.h"
#include "platform/page_site.h"
#include "saver/setting_table.h"

namespace mirabo {

// The options page: a radio group for each coded setting and a number box
// with an up-down control for each number, kept within their ranges; the
// controls and ranges are the setting table's.
class COptionPage {
 public:
  COptionPage(DialogControls& controls, PageSite& site);
  COptionPage(const COptionPage&) = delete;
  COptionPage& operator=(const COptionPage&) = delete;

  // Moves the numbers between the fields and their boxes. Saving checks each
  // box in turn; the first that is not a whole number in its range gets a
  // message and the focus, and the exchange fails.
  bool DoDataExchange(bool saveAndValidate);
  bool OnInitDialog();
  // Called by the sheet before the page is left or applied.
  bool OnKillActive() { return DoDataExchange(true); }
  // Takes the codes from the radio groups; a group with nothing checked gives
  // its last code.
  bool OnApply();
  // Any radio click or edit change: the sheet may apply.
  void OnControlChanged() { m_site.SetModified(true); }
  // The page's radio buttons and number boxes.
  static bool IsRadioButton(int controlId);
  static bool IsNumberBox(int controlId);

  // Every setting's value, by SettingId; the names below are views of it. A
  // radio group holds its code, a number box the number as stored.
  int m_values[kSettingCount] = {};
  // The page's names differ from the stored ones: "speed" is the stitches
  // drawn per step (DrawStep, the sheet's "Drawing speed"), while DrawSpeed
  // is the time between steps (the sheet's "Unit time").
  int& m_nSpeed = m_values[kDrawStep];
  int& m_nRotate = m_values[kRotation];
  int& m_nThickness = m_values[kPenSize];
  int& m_nUnitTime = m_values[kDrawSpeed];
  int& m_nSize = m_values[kReduction];     // the sheet's "Size (%)"
  int& m_nInterval = m_values[kHoldTime];  // the sheet's "Interval"

 private:
  DialogControls& m_controls;
  PageSite& m_site;
};

}  // namespace mirabo
