/*
 * Keeps pens, brushes, fonts and bitmaps in one map, keyed by an id that is handed out together
 * with the object's kind. The constructor fills in the stock objects; later ones enter through the
 * same Add and leave through Delete. Lookups go through Find, which checks both id and kind.
 * Callers must pair NoteSelected with NoteDeselected, since the count between them decides whether
 * Delete may free an object.
 */
#include "backends/cairo/drawing_object_table.h"

#include <algorithm>
#include <utility>

#include "backends/cairo/cairo_fonts.h"

namespace mirabo {

namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;

}  // namespace

DrawingObjectTable::DrawingObjectTable() {
  m_stockPen = AddPen(1, kBlack);
  m_stockBrush = AddBrush(kWhite);
  // The stock font is sized by its cell, so any resolution does.
  m_stockFont = AddFont(CreateScaledFont(DefaultFontDescription(), kStandardLogPixels));
  // A memory context starts with a 1x1 black bitmap, the system's default.
  m_stockBitmap = AddBitmap(SurfaceHandle(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1)));
  // Only the stock objects are in the table at this point, so marking every entry is enough.
  // Anything added before this loop could never be deleted and would be missing from
  // LiveObjectCount.
  for (auto& [id, entry] : m_entries) entry.stock = true;
}

DrawingObject DrawingObjectTable::AddPen(int width, COLORREF color) {
  Entry entry;
  entry.kind = DrawingObject::Kind::kPen;
  entry.pen = {std::max(width, 1), color};  // width 0 is the 1-pixel pen
  return Add(std::move(entry));
}

DrawingObject DrawingObjectTable::AddBrush(COLORREF color) {
  Entry entry;
  entry.kind = DrawingObject::Kind::kBrush;
  entry.brushColor = color;
  return Add(std::move(entry));
}

DrawingObject DrawingObjectTable::AddFont(ScaledFontHandle font) {
  Entry entry;
  entry.kind = DrawingObject::Kind::kFont;
  entry.font = std::move(font);
  return Add(std::move(entry));
}

DrawingObject DrawingObjectTable::AddBitmap(SurfaceHandle surface) {
  Entry entry;
  entry.kind = DrawingObject::Kind::kBitmap;
  entry.bitmap = std::move(surface);
  return Add(std::move(entry));
}

DrawingObject DrawingObjectTable::Add(Entry entry) {
  // The kind is read here, before the entry is moved into the map.
  const DrawingObject object{entry.kind, m_nextId++};
  m_entries.emplace(object.id, std::move(entry));
  return object;
}

const DrawingObjectTable::Entry* DrawingObjectTable::Find(DrawingObject object) const {
  const auto it = m_entries.find(object.id);
  // An id with the wrong kind counts as unknown, so a pen's id passed as a brush cannot reach the
  // unused brush fields of that entry.
  if (it == m_entries.end() || it->second.kind != object.kind) return nullptr;
  return &it->second;
}

DrawingObjectTable::Entry* DrawingObjectTable::Find(DrawingObject object) {
  return const_cast<Entry*>(std::as_const(*this).Find(object));
}

bool DrawingObjectTable::IsLive(DrawingObject object) const { return Find(object) != nullptr; }

bool DrawingObjectTable::IsStock(DrawingObject object) const {
  const Entry* entry = Find(object);
  return entry != nullptr && entry->stock;
}

int DrawingObjectTable::SelectionCount(DrawingObject object) const {
  const Entry* entry = Find(object);
  return entry == nullptr ? 0 : entry->selections;
}

void DrawingObjectTable::NoteSelected(DrawingObject object) {
  if (Entry* entry = Find(object)) ++entry->selections;
}

void DrawingObjectTable::NoteDeselected(DrawingObject object) {
  // The count stops at zero, so a surplus call cannot make it negative and hide a later selection
  // from Delete.
  if (Entry* entry = Find(object); entry != nullptr && entry->selections > 0) --entry->selections;
}

bool DrawingObjectTable::Delete(DrawingObject object) {
  const Entry* entry = Find(object);
  // An object selected in two contexts has a count of 2 and is refused until both have let go of
  // it.
  if (entry == nullptr || entry->stock || entry->selections > 0) return false;
  m_entries.erase(object.id);
  return true;
}

// Find's result is used without a null check here and in the three getters below, so callers must
// be sure the object is live and of the right kind.
DrawingObjectTable::Pen DrawingObjectTable::PenOf(DrawingObject pen) const { return Find(pen)->pen; }

COLORREF DrawingObjectTable::BrushColorOf(DrawingObject brush) const { return Find(brush)->brushColor; }

cairo_scaled_font_t* DrawingObjectTable::FontOf(DrawingObject font) const { return Find(font)->font.get(); }

cairo_surface_t* DrawingObjectTable::BitmapOf(DrawingObject bitmap) const { return Find(bitmap)->bitmap.get(); }

size_t DrawingObjectTable::LiveObjectCount() const {
  return static_cast<size_t>(
      std::count_if(m_entries.begin(), m_entries.end(), [](const auto& item) { return !item.second.stock; }));
}

}  // namespace mirabo
