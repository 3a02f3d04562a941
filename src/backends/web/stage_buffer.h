#pragma once

#include <memory>

#include "backends/pixels/pixel_buffer.h"
#include "backends/pixels/pixel_buffer_dc.h"
#include "backends/pixels/text_painter.h"
#include "platform/device_context.h"
#include "platform/rect.h"

namespace mirabo {

// A window's pixels and the one context that draws into them, which keeps
// the box of what changed across every client context handed out, until the
// stage is presented.
class StageBuffer {
 public:
  StageBuffer(int width, int height, TextPainter& text, int logPixelsY);

  // A client context: it draws through the buffer's own.
  std::unique_ptr<DeviceContext> OpenDC();
  // Every pixel black again, at the new size.
  void Resize(int width, int height);
  const uint32_t* Pixels() const { return m_buffer.pixels.data(); }
  Rect TakeChangedRect() { return m_dc.TakeChangedRect(); }

 private:
  PixelBuffer m_buffer;
  PixelBufferDC m_dc;
};

}  // namespace mirabo
