/*
 * Lets code that knows only DialogControls work on a real dialog window: Attach stores the window,
 * and each later call finds its control there by id.
 */
#pragma once

#include <string>

#include "backends/win32/windows_api.h"
#include "platform/dialog_controls.h"

namespace mirabo {

// A page's controls through the messages of the dialog's child windows.
// Usable once the page's window exists (Attach).
class Win32DialogControls : public DialogControls {
 public:
  // Stores the handle without owning it; the window is not destroyed from here.
  void Attach(HWND dialog) { m_dialog = dialog; }

  bool IsChecked(int id) override;
  void SetChecked(int id, bool checked) override;
  std::string GetText(int id) override;
  void SetText(int id, const std::string& text) override;
  void Focus(int id) override;
  void SetUpDownRange(int id, int lower, int upper) override;

  void SetHorizontalExtent(int id, int pixels) override;
  int GetCount(int id) override;
  std::string GetItemText(int id, int index) override;
  void AddString(int id, const std::string& text) override;
  void DeleteString(int id, int index) override;
  void ResetContent(int id) override;
  int GetSelCount(int id) override;
  // `indexes` needs room for `maxItems` numbers; the result tells how many were filled in.
  int GetSelItems(int id, int maxItems, int* indexes) override;

 private:
  LRESULT Send(int id, UINT message, WPARAM wParam, LPARAM lParam);

  HWND m_dialog = nullptr;
};

}  // namespace mirabo
