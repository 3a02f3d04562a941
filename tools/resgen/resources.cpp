#include "resources.h"

#include "emblem.h"
#include "invisible_cursor.h"
#include "logo.h"

namespace mirabo::resgen {

std::span<const gen::GeneratedFile> Resources() {
  static const gen::GeneratedFile kResources[] = {
      {"logo.bmp", LogoBmpFile},
      {"emblem.ico", EmblemIconFile},
      {"invisible.cur", InvisibleCursorFile},
  };
  return kResources;
}

}  // namespace mirabo::resgen
