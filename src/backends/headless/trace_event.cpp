/*
 * Formats one event as one line of text, chosen by its kind. Kinds made of numbers go through a
 * fixed buffer, while error text, which has no length limit, is joined as a string.
 */
#include "backends/headless/trace_event.h"

#include <cstdio>

namespace mirabo {

std::optional<std::string> FormatTraceEvent(const TraceEvent& event) {
  // Large enough for the longest case, a line event: five ints of up to 11 characters, the colour
  // and the separators stay under 80.
  char line[128];
  const int* v = event.values;
  switch (event.kind) {
    case TraceEvent::Kind::kTick: std::snprintf(line, sizeof line, "tick %d", v[0]); break;
    case TraceEvent::Kind::kClear: return std::string("clear");
    case TraceEvent::Kind::kCaption: std::snprintf(line, sizeof line, "caption %d %d", v[0], v[1]); break;
    case TraceEvent::Kind::kLogo: std::snprintf(line, sizeof line, "logo %d %d", v[0], v[1]); break;
    case TraceEvent::Kind::kWindow: std::snprintf(line, sizeof line, "window %d", v[0]); break;
    case TraceEvent::Kind::kError: {
      // The box's text is a heading, a blank line and the path.
      const size_t blank = event.text.find("\n\n");
      // Only what follows the first blank line is kept: "Heading\n\na/b" becomes "error a/b". Text
      // without one is printed whole.
      return "error " + (blank == std::string::npos ? event.text : event.text.substr(blank + 2));
    }
    case TraceEvent::Kind::kLine:
      std::snprintf(line, sizeof line, "line %d %d %d %d %d 0x%08X", v[0], v[1], v[2], v[3], v[4],
                    static_cast<unsigned>(event.color));
      break;
    case TraceEvent::Kind::kFill: return std::nullopt;
  }
  return std::string(line);
}

}  // namespace mirabo
