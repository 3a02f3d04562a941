/*
 * Hands out contexts that all forward to the one context over the stage's pixels, so the box of
 * changes gathers there whichever of them drew. A BorrowedDC holds just a reference: destroying it
 * leaves the stage's context alone, but the StageBuffer must outlive it.
 */
#include "backends/web/stage_buffer.h"

#include <string>

namespace mirabo {
namespace {

// A context that draws through one that lives longer.
class BorrowedDC final : public DeviceContext {
 public:
  explicit BorrowedDC(DeviceContext& owner) : m_owner(owner) {}
  void FillSolidRect(int x, int y, int width, int height, COLORREF color) override {
    m_owner.FillSolidRect(x, y, width, height, color);
  }
  void DrawLine(int x0, int y0, int x1, int y1, int width, COLORREF color) override {
    m_owner.DrawLine(x0, y0, x1, y1, width, color);
  }
  void DrawTextCell(int x, int y, const std::string& text, const FontDescription& font, COLORREF cellColor) override {
    m_owner.DrawTextCell(x, y, text, font, cellColor);
  }
  int MeasureTextWidth(const std::string& text, const FontDescription& font) override {
    return m_owner.MeasureTextWidth(text, font);
  }
  void DrawBitmapResource(int resourceId, int x, int y, int width, int height) override {
    m_owner.DrawBitmapResource(resourceId, x, y, width, height);
  }
  int GetLogPixelsY() override { return m_owner.GetLogPixelsY(); }

 private:
  DeviceContext& m_owner;
};

}  // namespace

// m_dc is built on m_buffer, so m_buffer has to stay declared before it.
StageBuffer::StageBuffer(int width, int height, TextPainter& text, int logPixelsY)
    : m_buffer(width, height), m_dc(m_buffer, text, logPixelsY) {}

std::unique_ptr<DeviceContext> StageBuffer::OpenDC() { return std::make_unique<BorrowedDC>(m_dc); }

// Assigns into the same m_buffer object, so m_dc and the contexts already handed out stay bound to
// it; a pointer from Pixels() has to be fetched again.
void StageBuffer::Resize(int width, int height) { m_buffer = PixelBuffer(width, height); }

}  // namespace mirabo
