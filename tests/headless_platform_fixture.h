#pragma once

#include <string>
#include <vector>

#include "backends/headless/fixed_screen.h"
#include "backends/headless/headless_window_system.h"
#include "backends/headless/memory_input_file.h"
#include "backends/headless/recording_message_boxes.h"
#include "backends/headless/recording_surface.h"
#include "backends/headless/trace_event.h"
#include "backends/posix/ini_profile.h"
#include "platform/platform_services.h"

namespace mirabo::test {

// Keeps every event of a headless run.
class TraceRecorder : public TraceSink {
 public:
  void Record(const TraceEvent& event) override { events.push_back(event); }

  // The events as `vxf trace` prints them.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const TraceEvent& event : events) {
      if (auto line = FormatTraceEvent(event)) lines.push_back(*line);
    }
    return lines;
  }
  std::vector<TraceEvent> OfKind(TraceEvent::Kind kind) const {
    std::vector<TraceEvent> found;
    for (const TraceEvent& event : events) {
      if (event.kind == kind) found.push_back(event);
    }
    return found;
  }

  std::vector<TraceEvent> events;
};

// Everything a saver window asks of the platform, without a display: a 1024 x 768
// screen, designs from memory, and a record of what is drawn and shown.
struct HeadlessPlatform {
  PlatformServices Services() { return Services(files); }
  PlatformServices Services(FileOpener& fileOpener) {
    return PlatformServices{profile, fileOpener, screen, random, messages, windows};
  }

  IniProfile profile;
  MemoryFileOpener files;
  FixedScreen screen{{1024, 768}};
  RandomGenerator random;
  TraceRecorder trace;
  RecordingSurface surface{trace};
  RecordingMessageBoxes messages{trace};
  HeadlessWindowSystem windows{surface, trace, screen};
};

}  // namespace mirabo::test
