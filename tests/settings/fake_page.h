#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "settings/dialog_controls.h"
#include "settings/page_site.h"

namespace mirabo::test {

// Dialog controls kept in maps: radio states, edit texts, up-down ranges and
// one list box with its selection.
class FakeDialogControls : public DialogControls {
 public:
  bool IsChecked(int id) override { return checked.count(id) == 1; }
  void SetChecked(int id, bool on) override {
    if (on) {
      checked.insert(id);
    } else {
      checked.erase(id);
    }
  }
  std::string GetText(int id) override { return texts[id]; }
  void SetText(int id, const std::string& text) override { texts[id] = text; }
  void Focus(int id) override { focused = id; }
  void SetUpDownRange(int id, int lower, int upper) override { ranges[id] = {lower, upper}; }

  void SetHorizontalExtent(int /*id*/, int pixels) override { extent = pixels; }
  int GetCount(int /*id*/) override { return static_cast<int>(items.size()); }
  std::string GetItemText(int /*id*/, int index) override { return items.at(index); }
  void AddString(int /*id*/, const std::string& text) override { items.push_back(text); }
  void DeleteString(int /*id*/, int index) override {
    items.erase(items.begin() + index);
    // The list box shifts the selection with the items.
    std::set<int> shifted;
    for (int s : selected) {
      if (s < index) shifted.insert(s);
      if (s > index) shifted.insert(s - 1);
    }
    selected = shifted;
  }
  void ResetContent(int /*id*/) override {
    items.clear();
    selected.clear();
  }
  int GetSelCount(int /*id*/) override { return static_cast<int>(selected.size()); }
  int GetSelItems(int /*id*/, int maxItems, int* indexes) override {
    int n = 0;
    for (int s : selected) {
      if (n == maxItems) break;
      indexes[n++] = s;
    }
    largestFetch = std::max(largestFetch, n);
    return n;
  }

  std::set<int> checked;
  std::map<int, std::string> texts;
  std::map<int, std::pair<int, int>> ranges;
  int focused = 0;
  int extent = 0;
  std::vector<std::string> items;
  std::set<int> selected;
  int largestFetch = 0;
};

struct ShownMessage {
  std::string text;
  MessageIcon icon = MessageIcon::kNone;
  std::string caption;  // empty: the application title
};

// A sheet that records what the page asks of it.
class FakePageSite : public PageSite {
 public:
  void SetModified(bool on) override { modified.push_back(on); }
  void ShowMessage(const std::string& text, MessageIcon icon) override { messages.push_back({text, icon, ""}); }
  void ShowCaptionedMessage(const std::string& text, const std::string& caption) override {
    messages.push_back({text, MessageIcon::kNone, caption});
  }
  FileDialogResult ChooseFiles(const std::string& filter, std::vector<std::string>& paths) override {
    lastFilter = filter;
    paths = chosen;
    return dialogResult;
  }

  std::vector<bool> modified;
  std::vector<ShownMessage> messages;
  FileDialogResult dialogResult = FileDialogResult::kCancel;
  std::vector<std::string> chosen;
  std::string lastFilter;
};

}  // namespace mirabo::test
