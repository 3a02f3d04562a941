#pragma once

#include <string>
#include <vector>

#include "platform/device_context.h"
#include "platform/rect.h"

namespace mirabo {

// A message drawn in the saver's window, one line each: in the caption's
// colours and face, upright and large enough to read, each line centred and
// the block in the middle of `client`. In a small window the letters shrink
// down to the least readable size; a line too wide loses its middle to an
// ellipsis, so that a path keeps its start and its file name; lines that do
// not fit give way to an ellipsis line before the last one.
void DrawNotice(DeviceContext& dc, const Rect& client, const std::vector<std::string>& lines);

// The text, or as much of its start and end as fits `room` pixels in the
// font, joined by an ellipsis; UTF-8 characters stay whole.
std::string FitToWidth(DeviceContext& dc, const FontDescription& font, const std::string& text, int room);

}  // namespace mirabo
