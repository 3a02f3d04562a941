/*
 * Keeps the items of an in-memory list box and its selected indexes in step.
 */
#include "settings/memory_dialog_controls.h"

namespace mirabo {

void MemoryDialogControls::SetChecked(int id, bool on) {
  if (on) {
    checked.insert(id);
  } else {
    checked.erase(id);
  }
}

void MemoryDialogControls::DeleteString(int /*id*/, int index) {
  if (index < 0 || index >= static_cast<int>(items.size())) return;
  items.erase(items.begin() + index);
  // The selection moves with the items, as in a list box.
  std::set<int> shifted;
  // Deleting index 2 with {1, 2, 4} selected leaves {1, 3}.
  for (int s : selected) {
    if (s < index) shifted.insert(s);
    if (s > index) shifted.insert(s - 1);
  }
  selected = shifted;
}

void MemoryDialogControls::ResetContent(int /*id*/) {
  items.clear();
  selected.clear();
}

int MemoryDialogControls::GetSelItems(int /*id*/, int maxItems, int* indexes) {
  int count = 0;
  // The set yields indexes in ascending order, which CListPage::OnDelete relies on when it deletes
  // each batch from the back.
  for (int s : selected) {
    if (count == maxItems) break;
    indexes[count++] = s;
  }
  return count;
}

}  // namespace mirabo
