#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "backends/headless/trace_event.h"
#include "platform/message_boxes.h"

namespace mirabo {

// Message boxes recorded as error events. Each is closed at once, unless
// boxes are kept open: then they close, oldest first, when the caller says.
class RecordingMessageBoxes : public MessageBoxes {
 public:
  explicit RecordingMessageBoxes(TraceSink& sink) : m_sink(sink) {}

  void ShowMessage(const std::string& text, MessageIcon icon, std::function<void()> closed) override {
    TraceEvent event;
    event.kind = TraceEvent::Kind::kError;
    event.values[0] = static_cast<int>(icon);
    event.text = text;
    m_sink.Record(event);
    m_open.push_back(std::move(closed));
    if (!m_keepOpen) CloseOldest();
  }

  void KeepOpen(bool keep) { m_keepOpen = keep; }
  int OpenCount() const { return static_cast<int>(m_open.size()); }
  // As the user closing the box that has waited longest.
  void CloseOldest() {
    if (m_open.empty()) return;
    const std::function<void()> closed = std::move(m_open.front());
    m_open.pop_front();
    if (closed) closed();
  }

 private:
  TraceSink& m_sink;
  bool m_keepOpen = false;
  std::deque<std::function<void()>> m_open;
};

}  // namespace mirabo
