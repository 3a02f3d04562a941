#include "app/viewer_start.h"

#include <memory>
#include <string>
#include <utility>

#include "design/point_buffer.h"
#include "design/vxf_reader.h"
#include "saver/saver_settings.h"
#include "saver/viewer_wnd.h"

namespace mirabo {
namespace {

constexpr const char* kNothingToShowHeading = "None of these designs can be shown:\n\n";

// The entries of the list the saver's reader refuses, "PATH: reason" a line;
// empty when at least one of them can be shown.
std::string ReasonsWhenNoneReads(const SaverSettings& settings, FileOpener& files) {
  const PointBuffer points = MakePointBuffer();
  std::string reasons;
  for (int i = 0; i < settings.fileCount; ++i) {
    const std::string& path = settings.files[static_cast<size_t>(i)];
    const std::unique_ptr<InputFile> file = files.OpenForReading(path);
    const VxfReadStatus status = file ? ReadVxf(*file, points.get()).status : VxfReadStatus::kCannotOpen;
    if (status == VxfReadStatus::kOk) return "";
    reasons += path + ": " + DescribeVxfReadStatus(status) + "\n";
  }
  return reasons;
}

}  // namespace

bool StartViewer(const PlatformServices& services, int width, int height, std::function<void()> noDesignsLeft) {
  // A window that would only show error boxes, one a design, is no use.
  const std::string reasons =
      ReasonsWhenNoneReads(ReadSaverSettings(services.profile, services.defaultDesigns), services.files);
  if (!reasons.empty()) {
    services.messages.ShowMessage(kNothingToShowHeading + reasons, MessageIcon::kError, {});
    return false;
  }
  auto* window = new CViewerWnd(services, std::move(noDesignsLeft));
  // A failed creation leaves the object to us.
  if (!window->CreateViewer(width, height)) {
    delete window;
    return false;
  }
  services.windows.SetMainWindow(window);
  return true;
}

}  // namespace mirabo
