#include "settings/list_page.h"

#include <cstdio>
#include <vector>

#include "design/vxf_format.h"
#include "design/vxf_reader.h"
#include "saver/saver_texts.h"
#include "settings/page_texts.h"

namespace mirabo {

CListPage::CListPage(DialogControls& controls, PageSite& site, FileOpener& files)
    : m_controls(controls), m_site(site), m_files(files) {}

bool CListPage::OnInitDialog() {
  m_controls.SetHorizontalExtent(kListId, kHorizontalExtent);
  for (const std::string& path : m_strDesignFiles) {
    if (path.empty()) break;
    m_controls.AddString(kListId, path);
  }
  return true;
}

void CListPage::OnAdd() {
  std::vector<std::string> paths;
  switch (m_site.ChooseFiles(kDesignFileFilter, paths)) {
    case FileDialogResult::kOk:
      // Duplicates, length and contents wait for the apply.
      for (const std::string& path : paths) m_controls.AddString(kListId, path);
      break;
    case FileDialogResult::kCancel:
      break;
    case FileDialogResult::kError:
      m_site.ShowCaptionedMessage(kFileDialogFailedText, kFileDialogFailedCaption);
      break;
  }
  m_site.SetModified(true);
}

void CListPage::OnDelete() {
  // Rounds of at most 100 indexes, so that a larger selection is deleted whole
  // without overrunning the index buffer; each round deletes from the back so
  // the indexes still to go stay valid.
  int indexes[kDeleteBatch];
  while (m_controls.GetSelCount(kListId) > 0) {
    const int fetched = m_controls.GetSelItems(kListId, kDeleteBatch, indexes);
    if (fetched <= 0) break;
    for (int i = fetched - 1; i >= 0; --i) m_controls.DeleteString(kListId, indexes[i]);
  }
  m_site.SetModified(true);
}

void CListPage::OnDeleteAll() {
  m_controls.ResetContent(kListId);
  m_site.SetModified(true);
}

bool CListPage::OnApply() {
  const int count = m_controls.GetCount(kListId);
  bool accepted = false;
  if (count <= 0) {
    m_site.ShowMessage(kNoFilesText, MessageIcon::kError);
  } else if (count > kMaxDesignFiles) {
    char text[128];
    std::snprintf(text, sizeof text, kTooManyFilesFormat, kMaxDesignFiles);
    m_site.ShowMessage(text, MessageIcon::kError);
  } else {
    accepted = ValidateDesignFiles();
  }
  if (!accepted) {
    m_site.SetModified(false);
    return false;
  }
  for (int i = 0; i < kMaxDesignFiles; ++i) m_strDesignFiles[i] = i < count ? m_controls.GetItemText(kListId, i) : "";
  return true;
}

bool CListPage::ValidateDesignFiles() {
  const int count = m_controls.GetCount(kListId);
  std::string tooManyColors;
  std::string tooManyStitches;
  for (int i = 0; i < count; ++i) {
    const std::string path = m_controls.GetItemText(kListId, i);
    const std::unique_ptr<InputFile> file = m_files.OpenForReading(path);
    if (!file) {
      m_site.ShowMessage(kFileNotFoundHeading + path, MessageIcon::kError);
      return false;
    }
    VxfHeader header;
    if (!ReadVxfCounts(*file, header)) {
      // Too short to hold the counts: a file that exists, so not "not found".
      ReportRefusedFile(path, VxfReadStatus::kTruncatedHeader);
      return false;
    }
    if (header.colorCount > kMaxColors) tooManyColors += path + "\n";
    if (header.stitchCount > kMaxStitches) tooManyStitches += path + "\n";
  }
  // Only the colour message shows when files exceed both limits.
  if (!tooManyColors.empty()) {
    m_site.ShowMessage(kTooManyColorsHeading + tooManyColors, MessageIcon::kError);
    return false;
  }
  if (!tooManyStitches.empty()) {
    m_site.ShowMessage(kTooManyStitchesHeading + tooManyStitches, MessageIcon::kError);
    return false;
  }
  return ReadEveryDesignWhole(count);
}

// The check that the saver's reader makes: a file it refuses (no end code, a
// stream longer than the header says, a broken thread list...) would be
// skipped with a box every time it comes up.
bool CListPage::ReadEveryDesignWhole(int count) {
  const std::unique_ptr<CStitchPoint[]> points(new CStitchPoint[kPointCapacity]);
  for (int i = 0; i < count; ++i) {
    const std::string path = m_controls.GetItemText(kListId, i);
    const std::unique_ptr<InputFile> file = m_files.OpenForReading(path);
    const VxfReadStatus status = file ? ReadVxf(*file, points.get()).status : VxfReadStatus::kCannotOpen;
    if (status == VxfReadStatus::kOk) continue;
    ReportRefusedFile(path, status);
    return false;
  }
  return true;
}

void CListPage::ReportRefusedFile(const std::string& path, VxfReadStatus status) {
  m_readRefusal = status;
  m_site.ShowMessage(kNotADesignFileHeading + path, MessageIcon::kError);
  m_readRefusal = VxfReadStatus::kOk;
}

}  // namespace mirabo
