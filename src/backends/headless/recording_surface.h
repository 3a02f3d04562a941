#pragma once

#include <memory>

#include "backends/headless/headless_window_system.h"
#include "backends/headless/recording_dc.h"

namespace mirabo {

// A client area that records what is drawn into the trace.
class RecordingSurface : public ClientSurface {
 public:
  explicit RecordingSurface(TraceSink& sink) : m_sink(sink) {}
  std::unique_ptr<DeviceContext> OpenDC() override { return std::make_unique<RecordingDeviceContext>(m_sink); }

 private:
  TraceSink& m_sink;
};

}  // namespace mirabo
