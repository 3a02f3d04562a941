#pragma once

#include <cstdint>
#include <string>

#include "platform/message_boxes.h"
#include "platform/rect.h"

namespace mirabo {

// What the backend asks of the page that holds the module: the functions of
// the `page` object it was created with (src/programs/web/site/page.js).

// Shows the `changed` part of a width x height buffer of pixels in ImageData
// byte order on the stage.
void PagePresent(const uint32_t* pixels, int width, int height, const Rect& changed);
// The stage full screen (the Fullscreen API; refused without a user gesture),
// or back in the page.
void PageSetFullScreen(bool fullScreen);
// Hides the pointer over the stage, or shows it again.
void PageHideCursor(bool hidden);
void PageSetTitle(const std::string& title);
// A message the page shows in its own way in place of a box.
void PageShowMessage(const std::string& text, MessageIcon icon);

}  // namespace mirabo
