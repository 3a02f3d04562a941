#pragma once

#include <array>
#include <string>

#include "design/vxf_reader.h"
#include "platform/dialog_controls.h"
#include "platform/input_file.h"
#include "platform/page_site.h"
#include "resource_ids.h"
#include "saver/saver_settings.h"

namespace mirabo {

// The design list page: the user composes up to twenty design files; an
// apply refuses an empty or too long list and files the saver cannot show.
class CListPage {
 public:
  static constexpr int kListId = IDC_FILE_LIST;
  static constexpr int kAddId = IDC_FILE_ADD;
  static constexpr int kDeleteId = IDC_FILE_DELETE;
  static constexpr int kDeleteAllId = IDC_FILE_DELETE_ALL;
  static constexpr int kHorizontalExtent = 700;
  // Selected indexes fetched per round of a deletion.
  static constexpr int kDeleteBatch = 100;

  CListPage(DialogControls& controls, PageSite& site, FileOpener& files);

  // Shows the host's list up to its first empty entry.
  bool OnInitDialog();
  void OnAdd();
  void OnDelete();
  void OnDeleteAll();
  // True when the list was taken into m_strDesignFiles; false after a message.
  bool OnApply();
  // True when every listed file opens, is within the saver's limits and is
  // read whole by the saver's own reader.
  bool ValidateDesignFiles();

  // The list the host loads before the page shows and stores after an apply;
  // an empty entry ends it.
  std::array<std::string, kMaxDesignFiles> m_strDesignFiles;
  // Why the reader refused the file while its "Not a design file" message
  // shows, for hosts that can say more than the box does; kOk during any
  // other message.
  VxfReadStatus m_readRefusal = VxfReadStatus::kOk;

 private:
  bool ReadEveryDesignWhole(int count);
  void ReportRefusedFile(const std::string& path, VxfReadStatus status);

  DialogControls& m_controls;
  PageSite& m_site;
  FileOpener& m_files;
};

}  // namespace mirabo
