#pragma once

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdint>

namespace mirabo {

// What the seat's input means to the window system; each call names the
// surface that has the pointer or the keyboard.
class SeatSink {
 public:
  virtual ~SeatSink() = default;
  // The pointer came over the surface (not input: nothing moved);
  // coordinates in the surface's logical units.
  virtual void PointerEntered(wl_surface* surface, uint32_t serial, double x, double y) = 0;
  virtual void PointerMoved(wl_surface* surface, double x, double y) = 0;
  // Left, middle or right, at the pointer's place; the surface keeps the
  // pointer until the release, wherever it goes.
  virtual void ButtonPressed(wl_surface* surface, bool left, double x, double y) = 0;
  virtual void LeftButtonReleased(wl_surface* surface, double x, double y) = 0;
  virtual void WheelTurned(wl_surface* surface) = 0;
  // `key`: the key's code; `symbol`: its symbol (0 without a keymap);
  // `character`: the one Latin-1 character it types, else 0.
  virtual void KeyPressed(wl_surface* surface, uint32_t key, bool altHeld, uint32_t symbol, uint32_t character) = 0;
  virtual void KeyReleased(uint32_t key) = 0;
  // The keyboard went to another surface, or none: no key is held here.
  virtual void KeyboardLeft() = 0;
  // How held keys repeat (wl_keyboard.repeat_info); 0 a second is not at all.
  virtual void KeyRepeatRate(int32_t perSecond, int32_t delayMs) = 0;
};

// The seat's keyboard (keys read through xkbcommon with the compositor's
// keymap; repeats are the sink's to time) and pointer, each taken when the seat gains it and let
// go when it loses it: a virtual keyboard comes and goes with each tool that
// types.
class WaylandSeat {
 public:
  WaylandSeat(wl_seat* seat, SeatSink& sink);
  ~WaylandSeat();
  WaylandSeat(const WaylandSeat&) = delete;
  WaylandSeat& operator=(const WaylandSeat&) = delete;

  // Hides the pointer while it is over `surface`.
  void HidePointerOver(wl_surface* surface);
  // The surfaces are going: no event names them any more.
  void Forget(wl_surface* surface);

 private:
  void TakeKeyboard(bool present);
  void TakePointer(bool present);
  void ReadKeymap(uint32_t format, int fd, uint32_t size);
  void Key(uint32_t key, uint32_t state);
  void Button(uint32_t button, uint32_t state);

  friend struct SeatListeners;

  wl_seat* m_seat;
  SeatSink& m_sink;
  wl_keyboard* m_keyboard = nullptr;
  wl_pointer* m_pointer = nullptr;
  wl_surface* m_keyboardFocus = nullptr;
  wl_surface* m_pointerFocus = nullptr;
  uint32_t m_enterSerial = 0;
  double m_pointerX = 0;  // in the pointer's surface, logical units
  double m_pointerY = 0;
  xkb_context* m_xkb = nullptr;
  xkb_keymap* m_keymap = nullptr;
  xkb_state* m_state = nullptr;
};

}  // namespace mirabo
