#pragma once

#include <map>
#include <memory>
#include <string>

#include "backends/headless/trace_event.h"
#include "platform/device_context.h"

namespace mirabo {

// A device context that draws nothing and records what is drawn: segments
// with their pen, text, bitmap copies and fills. It also checks that drawing
// objects are used the system's way (restored before deletion, none leaked)
// and records a fault event otherwise.
class RecordingDeviceContext : public DeviceContext {
 public:
  RecordingDeviceContext(TraceSink& sink, int logPixelsY = kStandardLogPixels);
  ~RecordingDeviceContext() override;

  DrawingObject CreateSolidPen(int width, COLORREF color) override;
  DrawingObject CreateSolidBrush(COLORREF color) override;
  DrawingObject CreateFontObject(const FontDescription& font) override;
  DrawingObject LoadBitmapResource(int resourceId) override;
  DrawingObject SelectObject(DrawingObject object) override;
  void DeleteObject(DrawingObject object) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void SetBrushOrigin(int x, int y) override;
  void PatBlt(int x, int y, int width, int height) override;
  std::unique_ptr<DeviceContext> CreateCompatibleDC() override;
  void BitBlt(int x, int y, int width, int height, DeviceContext& source, int sourceX, int sourceY) override;
  int GetLogPixelsY() override { return m_logPixelsY; }
  void SetBkMode(BackgroundMode mode) override { m_bkMode = mode; }
  void SetBkColor(COLORREF color) override { m_bkColor = color; }
  void TextOutAt(int x, int y, const std::string& text) override;
  // No font is rendered: an estimate from the selected font's height, in the
  // proportions of a bold italic sans face (17/32 of the height a character).
  int GetTextWidth(const std::string& text) override;

  // What tests look at besides the events.
  DrawingObject Selected(DrawingObject::Kind kind) const;
  bool IsOwnObject(DrawingObject object) const;
  const FontDescription* FontOf(DrawingObject object) const;
  BackgroundMode bkMode() const { return m_bkMode; }
  COLORREF bkColor() const { return m_bkColor; }

 private:
  struct ObjectInfo {
    DrawingObject::Kind kind;
    int width = 0;
    COLORREF color = 0;
    int resourceId = 0;
    FontDescription font;
    bool own = false;
  };
  // Objects are shared by a context and the memory contexts it makes.
  struct ObjectTable {
    std::map<uint32_t, ObjectInfo> live;
    uint32_t nextId = 1;
  };

  RecordingDeviceContext(TraceSink& sink, int logPixelsY, std::shared_ptr<ObjectTable> objects, bool memory);
  DrawingObject Add(ObjectInfo info);
  const ObjectInfo* Find(DrawingObject object) const;
  void Fault(const std::string& what);

  TraceSink& m_sink;
  int m_logPixelsY;
  std::shared_ptr<ObjectTable> m_objects;
  bool m_memory;
  std::map<DrawingObject::Kind, DrawingObject> m_selected;
  int m_x = 0;
  int m_y = 0;
  BackgroundMode m_bkMode = BackgroundMode::kOpaque;
  COLORREF m_bkColor = 0x00FFFFFF;
};

}  // namespace mirabo
