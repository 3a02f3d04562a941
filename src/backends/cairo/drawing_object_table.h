#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "backends/cairo/cairo_handles.h"
#include "platform/colorref.h"
#include "platform/device_context.h"

namespace mirabo {

// The drawing objects shared by a context and the memory contexts made from
// it, with the stock objects every context starts with. Ids are never reused,
// so a deleted object stays unknown rather than turning into another one.
class DrawingObjectTable {
 public:
  struct Pen {
    int width = 1;
    COLORREF color = 0;
  };

  DrawingObjectTable();

  DrawingObject AddPen(int width, COLORREF color);
  DrawingObject AddBrush(COLORREF color);
  DrawingObject AddFont(ScaledFontHandle font);
  DrawingObject AddBitmap(SurfaceHandle surface);

  // False for none, an unknown id, a deleted object or a kind that does not
  // match the id.
  bool IsLive(DrawingObject object) const;
  bool IsStock(DrawingObject object) const;
  // How many contexts have the object selected.
  int SelectionCount(DrawingObject object) const;
  void NoteSelected(DrawingObject object);
  void NoteDeselected(DrawingObject object);
  // Refused (false) for stock objects, selected objects and unknown ids, as
  // the system refuses them.
  bool Delete(DrawingObject object);

  // The object's data; only for live objects of that kind.
  Pen PenOf(DrawingObject pen) const;
  COLORREF BrushColorOf(DrawingObject brush) const;
  cairo_scaled_font_t* FontOf(DrawingObject font) const;
  cairo_surface_t* BitmapOf(DrawingObject bitmap) const;

  // Objects made by Add* and not deleted yet.
  size_t LiveObjectCount() const;

  DrawingObject StockPen() const { return m_stockPen; }
  DrawingObject StockBrush() const { return m_stockBrush; }
  DrawingObject StockFont() const { return m_stockFont; }
  DrawingObject StockBitmap() const { return m_stockBitmap; }

 private:
  struct Entry {
    DrawingObject::Kind kind = DrawingObject::Kind::kNone;
    bool stock = false;
    int selections = 0;
    Pen pen;
    COLORREF brushColor = 0;
    ScaledFontHandle font;
    SurfaceHandle bitmap;
  };

  DrawingObject Add(Entry entry);
  const Entry* Find(DrawingObject object) const;
  Entry* Find(DrawingObject object);

  std::unordered_map<uint32_t, Entry> m_entries;
  uint32_t m_nextId = 1;
  DrawingObject m_stockPen;
  DrawingObject m_stockBrush;
  DrawingObject m_stockFont;
  DrawingObject m_stockBitmap;
};

}  // namespace mirabo
