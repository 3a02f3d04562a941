/*
 * Runs the saver's windows on a fixed screen without a display. Settings gather in m_profile
 * through LoadSettings and SetSetting; CreateWindows reads them and builds the windows, and
 * DrawWholeDesign draws in the first one. Settings therefore come before CreateWindows, and
 * DrawWholeDesign needs a window to have been made.
 */
#include "headless_saver.h"

#include "app/saver_options.h"
#include "backends/posix/bundled_designs.h"
#include "backends/posix/printable_name.h"
#include "saver/saver_settings.h"

#include <cstdio>
#include <filesystem>

namespace mirabo::vxf {

HeadlessSaver::HeadlessSaver(FixedScreen& screen, uint32_t seed, MessageBoxes& messages,
                             HeadlessWindowSystem& windows)
    : m_screen(screen), m_seed(seed), m_messages(messages), m_windowSystem(windows) {
  m_random.Seed(seed);
}

HeadlessSaver::~HeadlessSaver() { m_windowSystem.DestroyAllWindows(); }

bool HeadlessSaver::LoadSettings(const std::string& path) {
  if (path.empty()) return true;
  // A file named on the command line must be there.
  std::error_code error;
  // With the error_code overload nothing is thrown; a path that cannot be examined counts as
  // missing.
  if (!std::filesystem::exists(path, error)) {
    std::fprintf(stderr, "vxf: %s: there is no such settings file\n", PrintableName(path).c_str());
    return false;
  }
  std::string reason;
  if (!IniProfile::Load(path, m_profile, &reason)) {
    std::fprintf(stderr, "vxf: %s: %s\n", PrintableName(path).c_str(), reason.c_str());
    return false;
  }
  return true;
}

void HeadlessSaver::SetSetting(SettingId id, int value) {
  m_profile.SetValue(kConfigSection, Setting(id).valueName, std::to_string(value));
}

bool HeadlessSaver::DrawWholeDesign(const std::string& path) {
  // The pending paint comes first, so that the background lies beneath the design.
  m_windowSystem.PaintIfInvalid();
  const VxfReadStatus status = m_saverWindows.front()->DrawWholeDesign(path);
  if (status != VxfReadStatus::kOk) {
    std::fprintf(stderr, "vxf: %s: %s\n", PrintableName(path).c_str(), DescribeVxfReadStatus(status));
    return false;
  }
  return true;
}

bool HeadlessSaver::CreateWindows(int previewWidth) {
  // A stored folder of designs is chosen from as the Linux saver does, with
  // the run's generator seeded as start-up seeds it.
  for (const std::string& refused : ApplySaverOptions({}, m_profile, m_files, m_random)) {
    std::fprintf(stderr, "vxf: %s; left out\n", PrintableName(refused).c_str());
  }
  // Choosing designs may have drawn from the generator. Seeding again lets the windows start from
  // the same state for the same seed, whatever was chosen.
  m_random.Seed(m_seed);
  const PlatformServices services{m_profile, m_files, m_screen, m_random, m_messages, m_windowSystem,
                                  BundledDesigns(kMaxDesignFiles), MessageLanguage::kEnglish};
  const auto create = [&](uint32_t style, const Rect& rect) {
    // The window is kept before Create is called, so it stays owned here even when Create fails.
    m_saverWindows.push_back(std::make_unique<CStitchWnd>(false, services));
    return m_saverWindows.back()->Create(style, rect, 0);
  };
  if (previewWidth == 0) {
    for (const Rect& monitor : m_screen.GetMonitors()) {
      if (!create(kWindowPopup | kWindowVisible, monitor)) return false;
    }
    return true;
  }
  const ScreenSize screen = m_screen.GetScreenSize();
  // The product is taken in 64 bits, as width times height could overflow an int. On a 1024x768
  // screen a width of 320 gives 320 * 768 / 1024 = 240, while a width of 1 gives 0, which leaves
  // no pixel.
  return create(kWindowChild | kWindowVisible,
                Rect{0, 0, previewWidth, static_cast<int>(int64_t{previewWidth} * screen.height / screen.width)});
}

std::string PreviewTooNarrow(int previewWidth) {
  return "--preview " + std::to_string(previewWidth) + " is too narrow: the preview would be no pixel high";
}

}  // namespace mirabo::vxf
