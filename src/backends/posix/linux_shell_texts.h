#pragma once

namespace mirabo {

// What the Linux programs' boxes say, whichever display shows them: the
// About box's caption and text, as in the Windows program's dialog, and how
// the settings are changed.
inline constexpr const char* kAboutTitle = "Harrowby Albarosa Screensaver";
inline constexpr const char* kAboutText = "QuilloScreensaver Ver. 4.0.0.2";
inline constexpr const char* kSettingsTitle = "MiraboKun Settings";
inline constexpr const char* kSettingsText =
    "The settings are changed with the vxf tool:\n\n"
    "vxf config show\n"
    "vxf config set NAME VALUE\n"
    "vxf config files add|remove|clear|list ...\n\n"
    "The saver uses them from its next start.";

}  // namespace mirabo
