/*
 * Forwards calls from C++ to the functions of Module.page, which must be in place before the first
 * call. Strings cross as pointers and are decoded from UTF-8 during the call, so the JavaScript
 * keeps no pointer to the C++ text.
 */
#include "backends/web/page_calls.h"

#include <emscripten/emscripten.h>

namespace mirabo {
namespace {

// HEAPU8 is handed over at each call: growing the memory replaces it.
EM_JS(void, page_present, (const uint32_t* pixels, int width, int height, int x, int y, int w, int h), {
  Module.page.present(HEAPU8, pixels, width, height, x, y, w, h);
});
EM_JS(void, page_set_full_screen, (int fullScreen), { Module.page.setFullScreen(fullScreen != 0); });
EM_JS(void, page_hide_cursor, (int hidden), { Module.page.hideCursor(hidden != 0); });
EM_JS(void, page_set_title, (const char* title), { Module.page.setTitle(UTF8ToString(title)); });
// The icon's number picks the word from the list, so the list has to follow the order of
// MessageIcon's values.
EM_JS(void, page_show_message, (const char* text, int icon), {
  Module.page.showMessage(UTF8ToString(text), ["none", "error", "warning"][icon]);
});

}  // namespace

// `pixels` reaches the page as a byte offset into HEAPU8, not as an index of whole pixels.
void PagePresent(const uint32_t* pixels, int width, int height, const Rect& changed) {
  page_present(pixels, width, height, changed.left, changed.top, changed.Width(), changed.Height());
}

void PageSetFullScreen(bool fullScreen) { page_set_full_screen(fullScreen ? 1 : 0); }

void PageHideCursor(bool hidden) { page_hide_cursor(hidden ? 1 : 0); }

void PageSetTitle(const std::string& title) { page_set_title(title.c_str()); }

void PageShowMessage(const std::string& text, MessageIcon icon) {
  page_show_message(text.c_str(), static_cast<int>(icon));
}

}  // namespace mirabo
