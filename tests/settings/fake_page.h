#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/page_site.h"
#include "settings/memory_dialog_controls.h"

namespace mirabo::test {

// Memory controls that also note the largest selection fetched at once.
class FakeDialogControls : public MemoryDialogControls {
 public:
  int GetSelItems(int id, int maxItems, int* indexes) override {
    const int count = MemoryDialogControls::GetSelItems(id, maxItems, indexes);
    largestFetch = std::max(largestFetch, count);
    return count;
  }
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
