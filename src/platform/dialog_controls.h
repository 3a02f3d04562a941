#pragma once

#include <string>

namespace mirabo {

// The controls of a page's dialog, addressed by control id as the dialog
// templates number them.
class DialogControls {
 public:
  virtual ~DialogControls() = default;

  // Radio buttons.
  virtual bool IsChecked(int id) = 0;
  virtual void SetChecked(int id, bool checked) = 0;

  // Edit boxes and their up-down controls.
  virtual std::string GetText(int id) = 0;
  virtual void SetText(int id, const std::string& text) = 0;
  virtual void Focus(int id) = 0;
  virtual void SetUpDownRange(int id, int lower, int upper) = 0;

  // List boxes with extended selection; items hold UTF-8 paths.
  virtual void SetHorizontalExtent(int id, int pixels) = 0;
  virtual int GetCount(int id) = 0;
  virtual std::string GetItemText(int id, int index) = 0;
  virtual void AddString(int id, const std::string& text) = 0;
  virtual void DeleteString(int id, int index) = 0;
  virtual void ResetContent(int id) = 0;
  virtual int GetSelCount(int id) = 0;
  // Fills up to `maxItems` selected indexes in ascending order; returns how many.
  virtual int GetSelItems(int id, int maxItems, int* indexes) = 0;
};

}  // namespace mirabo
