/*
 * Turns drawing calls into trace events and keeps a table of live drawing objects. The creating
 * calls add an entry and hand out its id, SelectObject stores that handle by kind, and the drawing
 * and measuring calls look the selected object up for its width, colour, resource or font height.
 * Memory contexts share the table and the sink, so an id means the same in both. Misuse becomes a
 * fault event and the call returns normally. Callers put the old objects back and delete what they
 * created before releasing the context, because the destructor checks for both.
 */
#include "backends/headless/recording_dc.h"

#include <algorithm>
#include <cstdlib>

#include "resource_ids.h"

namespace mirabo {
namespace {

constexpr int kLogoResourceId = IDB_LOGO;  // the only bitmap the program carries
constexpr COLORREF kBlack = 0x00000000;
constexpr COLORREF kWhite = 0x00FFFFFF;

}  // namespace

RecordingDeviceContext::RecordingDeviceContext(TraceSink& sink, int logPixelsY)
    : RecordingDeviceContext(sink, logPixelsY, std::make_shared<ObjectTable>(), false) {}

RecordingDeviceContext::RecordingDeviceContext(TraceSink& sink, int logPixelsY, std::shared_ptr<ObjectTable> objects,
                                               bool memory)
    : m_sink(sink), m_logPixelsY(logPixelsY), m_objects(std::move(objects)), m_memory(memory) {
  // The context's own objects, selected until something replaces them.
  m_selected[DrawingObject::Kind::kPen] = Add({DrawingObject::Kind::kPen, 1, kBlack, 0, {}, true});
  m_selected[DrawingObject::Kind::kBrush] = Add({DrawingObject::Kind::kBrush, 0, kWhite, 0, {}, true});
  m_selected[DrawingObject::Kind::kFont] = Add({DrawingObject::Kind::kFont, 0, 0, 0, {}, true});
  // Only a memory context starts with a bitmap selected; elsewhere the first bitmap selection
  // returns an empty handle as the previous one.
  if (m_memory) m_selected[DrawingObject::Kind::kBitmap] = Add({DrawingObject::Kind::kBitmap, 0, 0, 0, {}, true});
}

RecordingDeviceContext::~RecordingDeviceContext() {
  for (const auto& [kind, object] : m_selected) {
    // The context's original objects, or others marked as own, must be back in each slot; a handle
    // that is no longer in the table counts as still selected too.
    if (!IsOwnObject(object)) Fault("context released with a drawing object still selected");
  }
  for (auto& [id, info] : m_objects->live) {
    if (info.own) continue;
    // A memory context stays silent here, since its table also holds objects the context that made
    // it may still be using. With a logo loaded, copied and deleted only after the memory context
    // is gone, no fault is recorded.
    if (!m_memory) Fault("drawing object not deleted");
  }
}

// Ids count up from 1 across the contexts sharing the table, so the handle of a deleted object
// does not come to name a newer one.
DrawingObject RecordingDeviceContext::Add(ObjectInfo info) {
  const DrawingObject object{info.kind, m_objects->nextId++};
  m_objects->live.emplace(object.id, std::move(info));
  return object;
}

const RecordingDeviceContext::ObjectInfo* RecordingDeviceContext::Find(DrawingObject object) const {
  const auto found = m_objects->live.find(object.id);
  // Id and kind must both match, so a pen's id presented as a brush finds nothing. The pointer
  // returned below stays valid until that entry is erased, even while others are added.
  if (found == m_objects->live.end() || found->second.kind != object.kind) return nullptr;
  return &found->second;
}

void RecordingDeviceContext::Fault(const std::string& what) {
  TraceEvent event;
  event.kind = TraceEvent::Kind::kFault;
  event.text = what;
  m_sink.Record(event);
}

DrawingObject RecordingDeviceContext::CreateSolidPen(int width, COLORREF color) {
  return Add({DrawingObject::Kind::kPen, width, color, 0, {}, false});
}

DrawingObject RecordingDeviceContext::CreateSolidBrush(COLORREF color) {
  return Add({DrawingObject::Kind::kBrush, 0, color, 0, {}, false});
}

DrawingObject RecordingDeviceContext::CreateFontObject(const FontDescription& font) {
  return Add({DrawingObject::Kind::kFont, 0, 0, 0, font, false});
}

DrawingObject RecordingDeviceContext::LoadBitmapResource(int resourceId) {
  if (resourceId != kLogoResourceId) return {};
  return Add({DrawingObject::Kind::kBitmap, 0, 0, resourceId, {}, false});
}

DrawingObject RecordingDeviceContext::SelectObject(DrawingObject object) {
  // Checked before the slot is touched, so a bad handle leaves the current selection as it was.
  if (Find(object) == nullptr) {
    Fault("selecting a drawing object that does not exist");
    return {};
  }
  DrawingObject& slot = m_selected[object.kind];
  const DrawingObject previous = slot;
  slot = object;
  return previous;
}

void RecordingDeviceContext::DeleteObject(DrawingObject object) {
  const ObjectInfo* info = Find(object);
  if (info == nullptr) return Fault("deleting a drawing object that does not exist");
  // Own objects are refused before the selection test, so they get this message whether selected
  // or not.
  if (info->own) return Fault("deleting a context's own drawing object");
  if (Selected(object.kind) == object) return Fault("deleting a drawing object that is still selected");
  m_objects->live.erase(object.id);
}

DrawingObject RecordingDeviceContext::Selected(DrawingObject::Kind kind) const {
  const auto found = m_selected.find(kind);
  return found == m_selected.end() ? DrawingObject{} : found->second;
}

bool RecordingDeviceContext::IsOwnObject(DrawingObject object) const {
  const ObjectInfo* info = Find(object);
  return info != nullptr && info->own;
}

const FontDescription* RecordingDeviceContext::FontOf(DrawingObject object) const {
  const ObjectInfo* info = Find(object);
  return info != nullptr && info->kind == DrawingObject::Kind::kFont ? &info->font : nullptr;
}

void RecordingDeviceContext::MoveTo(int x, int y) {
  m_x = x;
  m_y = y;
}

void RecordingDeviceContext::LineTo(int x, int y) {
  const ObjectInfo* pen = Find(Selected(DrawingObject::Kind::kPen));
  TraceEvent event;
  event.kind = TraceEvent::Kind::kLine;
  event.values[0] = m_x;
  event.values[1] = m_y;
  event.values[2] = x;
  event.values[3] = y;
  event.values[4] = pen != nullptr ? pen->width : 0;
  event.color = pen != nullptr ? pen->color : 0;
  m_sink.Record(event);
  // The end point becomes the next start: MoveTo(0, 0), LineTo(10, 0), LineTo(10, 5) records 0 0
  // 10 0 and then 10 0 10 5.
  MoveTo(x, y);
}

// The origin only shifts a brush's pattern, and the brushes here are solid colours, so there is
// nothing to record.
void RecordingDeviceContext::SetBrushOrigin(int /*x*/, int /*y*/) {}

void RecordingDeviceContext::PatBlt(int x, int y, int width, int height) {
  const ObjectInfo* brush = Find(Selected(DrawingObject::Kind::kBrush));
  TraceEvent event;
  event.kind = TraceEvent::Kind::kFill;
  event.values[0] = x;
  event.values[1] = y;
  event.values[2] = width;
  event.values[3] = height;
  event.color = brush != nullptr ? brush->color : 0;
  m_sink.Record(event);
}

std::unique_ptr<DeviceContext> RecordingDeviceContext::CreateCompatibleDC() {
  // Plain new because std::make_unique cannot reach the private constructor.
  return std::unique_ptr<DeviceContext>(new RecordingDeviceContext(m_sink, m_logPixelsY, m_objects, true));
}

void RecordingDeviceContext::BitBlt(int x, int y, int /*width*/, int /*height*/, DeviceContext& source,
                                    int /*sourceX*/, int /*sourceY*/) {
  auto* recording = dynamic_cast<RecordingDeviceContext*>(&source);
  if (recording == nullptr) return;
  // The source's handle can be looked up in this context because a memory context made from it
  // uses the same table. A copy of anything but the logo leaves no event.
  const ObjectInfo* bitmap = Find(recording->Selected(DrawingObject::Kind::kBitmap));
  if (bitmap == nullptr || bitmap->resourceId != kLogoResourceId) return;
  TraceEvent event;
  event.kind = TraceEvent::Kind::kLogo;
  event.values[0] = x;
  event.values[1] = y;
  m_sink.Record(event);
}

void RecordingDeviceContext::TextOutAt(int x, int y, const std::string& text) {
  TraceEvent event;
  event.kind = TraceEvent::Kind::kCaption;
  event.values[0] = x;
  event.values[1] = y;
  event.text = text;
  m_sink.Record(event);
}

int RecordingDeviceContext::GetTextWidth(const std::string& text) {
  const ObjectInfo* font = Find(Selected(DrawingObject::Kind::kFont));
  // A font height may be negative, so its size is what counts; 16 stands in when the height is 0,
  // as it is for the context's own font.
  const int height = font != nullptr && font->font.height != 0 ? std::abs(font->font.height) : 16;
  // UTF-8 continuation bytes are no characters of their own.
  const auto characters = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
  // Multiplying before dividing keeps the fraction: 10 characters at height 16 give 2720 / 32 =
  // 85, while 17 / 32 alone would be 0 in integers.
  return static_cast<int>(characters * height * 17 / 32);
}

}  // namespace mirabo
