#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backends/headless/fixed_screen.h"
#include "backends/headless/headless_window_system.h"
#include "backends/posix/ini_profile.h"
#include "backends/posix/std_file_opener.h"
#include "saver/setting_table.h"
#include "saver/stitch_wnd.h"

namespace mirabo::vxf {

// The saver engine run without a display: settings from an INI file, designs
// from disk, monitors of given sizes and a seeded generator.
class HeadlessSaver {
 public:
  // `windows` must have been made with `screen`.
  HeadlessSaver(FixedScreen& screen, uint32_t seed, MessageBoxes& messages, HeadlessWindowSystem& windows);
  // Destroys the window while everything it uses still exists.
  ~HeadlessSaver();

  // Reads the settings; an empty path keeps every default. On failure prints
  // a line naming the file and returns false.
  bool LoadSettings(const std::string& path);
  // Sets one of the numbers of the "Config" section.
  void SetSetting(SettingId id, int value);
  // Full screen when `previewWidth` is 0, a window over each monitor; else a
  // preview child of that width and the primary monitor's proportions. False
  // when that leaves no pixel. First takes a stored designs folder's designs
  // as the Linux saver does, and seeds the generator.
  bool CreateWindows(int previewWidth);
  // Paints the background and draws one showing of a design completely in
  // the first window, without caption or logo. On failure prints why and
  // returns false.
  bool DrawWholeDesign(const std::string& path);

 private:
  IniProfile m_profile;
  StdFileOpener m_files;
  FixedScreen& m_screen;
  uint32_t m_seed;
  RandomGenerator m_random;
  MessageBoxes& m_messages;
  HeadlessWindowSystem& m_windowSystem;
  std::vector<std::unique_ptr<CStitchWnd>> m_saverWindows;
};

// The mistake in a preview width that CreateWindows refuses.
std::string PreviewTooNarrow(int previewWidth);

}  // namespace mirabo::vxf
