#pragma once

#include <string>

#include "backends/headless/trace_event.h"
#include "platform/message_boxes.h"

namespace mirabo {

// Message boxes that return at once, each recorded as an error event.
class RecordingMessageBoxes : public MessageBoxes {
 public:
  explicit RecordingMessageBoxes(TraceSink& sink) : m_sink(sink) {}
  void ShowMessage(const std::string& text, MessageIcon icon) override {
    TraceEvent event;
    event.kind = TraceEvent::Kind::kError;
    event.values[0] = static_cast<int>(icon);
    event.text = text;
    m_sink.Record(event);
  }

 private:
  TraceSink& m_sink;
};

}  // namespace mirabo
