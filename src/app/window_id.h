#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace mirabo {

// How a command line writes a window id: decimal, as the control panel passes
// /p's handle; or decimal or 0x-hexadecimal, as the X screensaver daemon
// passes -window-id and XSCREENSAVER_WINDOW.
enum class WindowIdForm { kDecimal, kDecimalOrHexadecimal };

// The window id in `text`, written in `form` and nothing around it; none for
// 0 (no window), for any other text, and for an id above `largest` (the
// largest that the window system's ids can be).
std::optional<uint64_t> ParseWindowId(const std::string& text, WindowIdForm form, uint64_t largest);

}  // namespace mirabo
