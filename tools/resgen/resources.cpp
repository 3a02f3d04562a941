/*
 * Pairs each output path with the function that makes its bytes, in one table that main hands to
 * the generator runner.
 */
#include "resources.h"

#include "emblem.h"
#include "hicolor_icons.h"
#include "invisible_cursor.h"
#include "logo.h"
#include "setup_picture.h"

namespace mirabo::resgen {

std::span<const gen::GeneratedFile> Resources() {
  // Static because the returned span only points at the array, which must outlive the call. The
  // lambdas fix a pixel size, so HicolorIconFile can be listed beside functions that take no
  // arguments.
  static const gen::GeneratedFile kResources[] = {
      {"logo.bmp", LogoBmpFile},
      {"emblem.ico", EmblemIconFile},
      {"invisible.cur", InvisibleCursorFile},
      {"windows/setup-picture.bmp", SetupPictureBmpFile},
      {"linux/icons/mirabokun-16.png", [] { return HicolorIconFile(16); }},
      {"linux/icons/mirabokun-24.png", [] { return HicolorIconFile(24); }},
      {"linux/icons/mirabokun-32.png", [] { return HicolorIconFile(32); }},
      {"linux/icons/mirabokun-48.png", [] { return HicolorIconFile(48); }},
      {"linux/icons/mirabokun-64.png", [] { return HicolorIconFile(64); }},
      {"linux/icons/mirabokun-128.png", [] { return HicolorIconFile(128); }},
      {"linux/icons/mirabokun-256.png", [] { return HicolorIconFile(256); }},
      {"linux/icons/mirabokun-512.png", [] { return HicolorIconFile(512); }},
  };
  return kResources;
}

}  // namespace mirabo::resgen
