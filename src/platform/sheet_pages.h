#pragma once

namespace mirabo {

// What the user did to a control of a page.
enum class ControlEvent { kClicked, kTextChanged };

// The logic of a tabbed settings sheet, as the platform's sheet calls it.
// Pages are numbered from 0 in tab order.
class SheetPages {
 public:
  virtual ~SheetPages() = default;
  // A page's window exists: it shows its values.
  virtual bool OnInitPage(int page) = 0;
  // True lets the page be left (or the sheet apply).
  virtual bool OnKillActive(int page) = 0;
  // One page's part of an apply, asked in tab order; true: accepted.
  virtual bool OnApply(int page) = 0;
  virtual void OnCommand(int page, int controlId, ControlEvent event) = 0;
};

}  // namespace mirabo
