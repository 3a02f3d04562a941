#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialog_controls.h"

namespace mirabo {

// Dialog controls held in memory, for hosts without a dialog (the command
// line) and for tests: radio states, edit texts, up-down ranges and one list
// box with its selection.
class MemoryDialogControls : public DialogControls {
 public:
  bool IsChecked(int id) override { return checked.count(id) == 1; }
  void SetChecked(int id, bool on) override;
  std::string GetText(int id) override { return texts[id]; }
  void SetText(int id, const std::string& text) override { texts[id] = text; }
  void Focus(int id) override { focused = id; }
  void SetUpDownRange(int id, int lower, int upper) override { ranges[id] = {lower, upper}; }

  void SetHorizontalExtent(int /*id*/, int pixels) override { extent = pixels; }
  int GetCount(int /*id*/) override { return static_cast<int>(items.size()); }
  std::string GetItemText(int /*id*/, int index) override { return items.at(index); }
  void AddString(int /*id*/, const std::string& text) override { items.push_back(text); }
  void DeleteString(int id, int index) override;
  void ResetContent(int /*id*/) override;
  int GetSelCount(int /*id*/) override { return static_cast<int>(selected.size()); }
  int GetSelItems(int id, int maxItems, int* indexes) override;

  std::set<int> checked;
  std::map<int, std::string> texts;
  std::map<int, std::pair<int, int>> ranges;
  int focused = 0;
  int extent = 0;
  std::vector<std::string> items;
  std::set<int> selected;
};

}  // namespace mirabo
