/*
 * Sets the properties through which a window manager names, sizes and closes a window, and
 * recognises its close request. SetTopLevelHints announces WM_DELETE_WINDOW, and IsDeleteRequest
 * later looks for the same atom in the client messages that result.
 */
#include "backends/x11/x11_top_level.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdint>

namespace mirabo {
namespace {

// A UTF-8 title in Latin-1, which WM_NAME's STRING type holds: a dash for
// the em dash between our name and the design's, '?' for what else does not
// fit (and for bytes that are not UTF-8).
std::string Latin1Title(const std::string& utf8) {
  std::string latin1;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start one,
    // such as a stray continuation byte.
    const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // A sequence cut off by the end of the string is caught here before its missing bytes are
    // read. Only one byte is skipped, so each byte left over gets its own '?'.
    if (length == 0 || i + length > utf8.size()) {
      latin1 += '?';
      ++i;
      continue;
    }
    // The shifted mask strips the length bits from the lead: for C3 A9 it is 0x1F, leaving 3, and
    // 3 << 6 | 0x29 gives 0xE9.
    uint32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (size_t k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
    latin1 += code == 0x2014 ? '-' : code <= 0xFF ? static_cast<char>(code) : '?';
    i += length;
  }
  return latin1;
}

}  // namespace

void SetTopLevelHints(Display* display, ::Window window, int width, int height) {
  Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(display, window, &deleteWindow, 1);
  // Our process on this machine, for a window manager that ends a client which stopped answering.
  char host[256] = {};
  // The last byte is held back and stays zero, so even a truncated name is terminated.
  if (gethostname(host, sizeof host - 1) == 0) {
    char* names[] = {host};
    XTextProperty machine{};
    if (XStringListToTextProperty(names, 1, &machine) != 0) {
      XSetWMClientMachine(display, window, &machine);
      XFree(machine.value);
    }
  }
  // Xlib reads format 32 data as an array of long, even where long has 64 bits, so the pid must be
  // widened first.
  const long pid = getpid();
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&pid), 1);
  XSizeHints* size = XAllocSizeHints();
  // Without memory only the size hint is dropped; the properties above are already set.
  if (size == nullptr) return;
  size->flags = PSize;
  size->width = width;
  size->height = height;
  XSetWMNormalHints(display, window, size);
  XFree(size);
}

void SetWindowTitle(Display* display, ::Window window, const std::string& title) {
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  const auto* bytes = reinterpret_cast<const unsigned char*>(title.data());
  const int length = static_cast<int>(title.size());
  for (const char* name : {"_NET_WM_NAME", "_NET_WM_ICON_NAME"}) {
    XChangeProperty(display, window, XInternAtom(display, name, False), utf8, 8, PropModeReplace, bytes, length);
  }
  // The text property borrows this buffer, so the string must live until both calls below are
  // done.
  const std::string latin1 = Latin1Title(title);
  XTextProperty text{};
  text.value = reinterpret_cast<unsigned char*>(const_cast<char*>(latin1.data()));
  text.encoding = XA_STRING;
  text.format = 8;
  text.nitems = latin1.size();
  XSetWMName(display, window, &text);
  XSetWMIconName(display, window, &text);
}

bool IsDeleteRequest(Display* display, const XClientMessageEvent& event) {
  // Format 32 is what makes data.l the valid view of the message, so it is tested before l[0] is
  // read.
  return event.message_type == XInternAtom(display, "WM_PROTOCOLS", False) && event.format == 32 &&
         static_cast<Atom>(event.data.l[0]) == XInternAtom(display, "WM_DELETE_WINDOW", False);
}

}  // namespace mirabo
