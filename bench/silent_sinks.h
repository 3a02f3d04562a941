#pragma once

#include <cstdlib>
#include <functional>
#include <string>

#include "backends/headless/trace_event.h"
#include "platform/message_boxes.h"

namespace mirabo::bench {

// Drawing measured without a record of it.
class NoTrace : public TraceSink {
 public:
  void Record(const TraceEvent& /*event*/) override {}
};

// A box would mean the measured run went wrong.
class NoMessages : public MessageBoxes {
 public:
  void ShowMessage(const std::string&, MessageIcon, std::function<void()>) override { std::abort(); }
};

}  // namespace mirabo::bench
