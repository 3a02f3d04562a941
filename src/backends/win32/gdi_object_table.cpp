/*
 * Hands out rising ids for GDI handles and keeps each handle's kind and whether we must delete it.
 * HandleOf, IsOwned and Forget share the lookup in Find, so an id passed with the wrong kind
 * counts as unknown in all three.
 */
#include "backends/win32/gdi_object_table.h"

namespace mirabo {

DrawingObject GdiObjectTable::Add(DrawingObject::Kind kind, HGDIOBJ handle, bool owned) {
  // A failed creation is not entered, so no entry holds a null handle.
  if (handle == nullptr) return {};
  const uint32_t id = m_nextId++;
  m_entries.emplace(id, Entry{kind, handle, owned});
  return {kind, id};
}

DrawingObject GdiObjectTable::AddOwned(DrawingObject::Kind kind, HGDIOBJ handle) { return Add(kind, handle, true); }

DrawingObject GdiObjectTable::Identify(DrawingObject::Kind kind, HGDIOBJ handle) {
  if (handle == nullptr) return {};
  // Searches by handle, so that one of our own pens, once displaced, comes back under its first id
  // and still counts as owned.
  for (const auto& [id, entry] : m_entries) {
    if (entry.handle == handle && entry.kind == kind) return {kind, id};
  }
  return Add(kind, handle, false);
}

const GdiObjectTable::Entry* GdiObjectTable::Find(DrawingObject object) const {
  const auto found = m_entries.find(object.id);
  if (object.IsNone() || found == m_entries.end() || found->second.kind != object.kind) return nullptr;
  return &found->second;
}

HGDIOBJ GdiObjectTable::HandleOf(DrawingObject object) const {
  const Entry* entry = Find(object);
  return entry != nullptr ? entry->handle : nullptr;
}

bool GdiObjectTable::IsOwned(DrawingObject object) const {
  const Entry* entry = Find(object);
  return entry != nullptr && entry->owned;
}

void GdiObjectTable::Forget(DrawingObject object) {
  if (Find(object) != nullptr) m_entries.erase(object.id);
}

}  // namespace mirabo
