#pragma once

#include <optional>
#include <string>

#include "platform/colorref.h"

namespace mirabo {

// What a headless run of the saver shows: ticks, clears, decorations, error
// boxes and every segment drawn. Tests read these; `vxf trace` prints them.
struct TraceEvent {
  enum class Kind {
    kTick,     // values[0]: tick number from 1
    kClear,    // the whole client area invalidated with erasing
    kCaption,  // text drawn at values[0], values[1]
    kLogo,     // the logo bitmap copied with its top-left corner at values[0], values[1]
    kError,    // a message box; text holds its whole text, values[0] its MessageIcon
    kLine,     // values: x1 y1 x2 y2 width; color: the line's colour
    kFill,     // values: x y width height; color: the fill's colour
    kWindow,   // the events up to the next window event are those of window values[0] (from 1);
               // only while several windows run
  };
  Kind kind = Kind::kTick;
  int values[5] = {};
  COLORREF color = 0;
  std::string text;
};

// The event as a line of `vxf trace` (without the newline), or nothing for the
// kinds the trace does not print (fills and faults).
std::optional<std::string> FormatTraceEvent(const TraceEvent& event);

// Receives events as they happen.
class TraceSink {
 public:
  virtual ~TraceSink() = default;
  virtual void Record(const TraceEvent& event) = 0;
};

}  // namespace mirabo
