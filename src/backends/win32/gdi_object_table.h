#pragma once

#include <cstdint>
#include <unordered_map>

#include "backends/win32/windows_api.h"
#include "platform/device_context.h"

namespace mirabo {

// The GDI handles behind the DrawingObject ids that a client context and the
// memory contexts made from it hand out. Objects a context returned as
// "previously selected" (its stock objects) are known too, but never deleted
// by us. Ids are not reused, so a deleted object stays unknown.
class GdiObjectTable {
 public:
  // An object we created and must delete.
  DrawingObject AddOwned(DrawingObject::Kind kind, HGDIOBJ handle);
  // The id of a handle that SelectObject gave back; known or added as foreign.
  DrawingObject Identify(DrawingObject::Kind kind, HGDIOBJ handle);
  // Null for none or an unknown id.
  HGDIOBJ HandleOf(DrawingObject object) const;
  bool IsOwned(DrawingObject object) const;
  void Forget(DrawingObject object);

 private:
  struct Entry {
    DrawingObject::Kind kind;
    HGDIOBJ handle;
    bool owned;
  };

  DrawingObject Add(DrawingObject::Kind kind, HGDIOBJ handle, bool owned);
  const Entry* Find(DrawingObject object) const;

  std::unordered_map<uint32_t, Entry> m_entries;
  uint32_t m_nextId = 1;
};

}  // namespace mirabo
