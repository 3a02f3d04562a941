/*
 * Turns the raw events of a Wayland seat into calls on a SeatSink. The capabilities event decides
 * which devices are held, and each device's listener then updates the focus, the pointer position
 * or the keymap state before passing the event on. Key and button events name no surface and no
 * position, so they rely on what the enter and motion events left behind. While there is no focus,
 * presses, motion and wheel turns are dropped.
 */
#include "backends/wayland/wayland_seat.h"

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>

namespace mirabo {

// The listeners, which reach the seat's private parts.
struct SeatListeners {
  // Each event carries the whole set of capabilities, not a change. The Take methods compare it
  // with what is held, so a repeated event does nothing.
  static void Capabilities(void* data, wl_seat* /*seat*/, uint32_t capabilities) {
    auto& seat = *static_cast<WaylandSeat*>(data);
    seat.TakeKeyboard((capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0);
    seat.TakePointer((capabilities & WL_SEAT_CAPABILITY_POINTER) != 0);
  }
  // Has to exist although it does nothing: libwayland aborts when an event arrives whose listener
  // entry is null. The empty pointer handlers are there for the same reason.
  static void Name(void* /*data*/, wl_seat* /*seat*/, const char* /*name*/) {}

  static void KeyboardKeymap(void* data, wl_keyboard* /*keyboard*/, uint32_t format, int fd, uint32_t size) {
    static_cast<WaylandSeat*>(data)->ReadKeymap(format, fd, size);
  }
  static void KeyboardEnter(void* data, wl_keyboard* /*keyboard*/, uint32_t /*serial*/, wl_surface* surface,
                            wl_array* /*keys*/) {
    // The keys already down at this moment are not reported, so a key held while the focus arrives
    // gives no KeyPressed.
    static_cast<WaylandSeat*>(data)->m_keyboardFocus = surface;
  }
  // Not the user leaving: a virtual keyboard that goes takes the focus with it.
  static void KeyboardLeave(void* data, wl_keyboard* /*keyboard*/, uint32_t /*serial*/, wl_surface* /*surface*/) {
    auto& seat = *static_cast<WaylandSeat*>(data);
    // Cleared before the sink is told, so that presses arriving without a new enter are ignored.
    seat.m_keyboardFocus = nullptr;
    seat.m_sink.KeyboardLeft();
  }
  static void KeyboardKey(void* data, wl_keyboard* /*keyboard*/, uint32_t /*serial*/, uint32_t /*time*/, uint32_t key,
                          uint32_t state) {
    static_cast<WaylandSeat*>(data)->Key(key, state);
  }
  static void KeyboardModifiers(void* data, wl_keyboard* /*keyboard*/, uint32_t /*serial*/, uint32_t depressed,
                                uint32_t latched, uint32_t locked, uint32_t group) {
    auto& seat = *static_cast<WaylandSeat*>(data);
    // The event gives a single, effective layout group. It is passed as the locked layout, with
    // the depressed and latched layouts at 0. Until a keymap has been read there is no state to
    // update.
    if (seat.m_state != nullptr) xkb_state_update_mask(seat.m_state, depressed, latched, locked, 0, 0, group);
  }
  static void KeyboardRepeat(void* data, wl_keyboard* /*keyboard*/, int32_t rate, int32_t delay) {
    static_cast<WaylandSeat*>(data)->m_sink.KeyRepeatRate(rate, delay);
  }

  static void PointerEnter(void* data, wl_pointer* /*pointer*/, uint32_t serial, wl_surface* surface, wl_fixed_t x,
                           wl_fixed_t y) {
    auto& seat = *static_cast<WaylandSeat*>(data);
    seat.m_pointerFocus = surface;
    // Setting the cursor later requires the serial of the latest enter.
    seat.m_enterSerial = serial;
    seat.m_pointerX = wl_fixed_to_double(x);
    seat.m_pointerY = wl_fixed_to_double(y);
    // The surface is null when it was destroyed on our side while the event was on its way.
    // Coordinates are fixed point in 256ths: a raw 2688 is 10.5.
    if (surface != nullptr) seat.m_sink.PointerEntered(surface, serial, wl_fixed_to_double(x), wl_fixed_to_double(y));
  }
  static void PointerLeave(void* data, wl_pointer* /*pointer*/, uint32_t /*serial*/, wl_surface* /*surface*/) {
    static_cast<WaylandSeat*>(data)->m_pointerFocus = nullptr;
  }
  static void PointerMotion(void* data, wl_pointer* /*pointer*/, uint32_t /*time*/, wl_fixed_t x, wl_fixed_t y) {
    auto& seat = *static_cast<WaylandSeat*>(data);
    seat.m_pointerX = wl_fixed_to_double(x);
    seat.m_pointerY = wl_fixed_to_double(y);
    if (seat.m_pointerFocus != nullptr) seat.m_sink.PointerMoved(seat.m_pointerFocus, seat.m_pointerX, seat.m_pointerY);
  }
  static void PointerButton(void* data, wl_pointer* /*pointer*/, uint32_t /*serial*/, uint32_t /*time*/,
                            uint32_t button, uint32_t state) {
    static_cast<WaylandSeat*>(data)->Button(button, state);
  }
  static void PointerAxis(void* data, wl_pointer* /*pointer*/, uint32_t /*time*/, uint32_t /*axis*/,
                          wl_fixed_t value) {
    auto& seat = *static_cast<WaylandSeat*>(data);
    // Either axis counts, and the direction and distance are dropped: the sink learns only that
    // the wheel turned.
    if (value != 0 && seat.m_pointerFocus != nullptr) seat.m_sink.WheelTurned(seat.m_pointerFocus);
  }
  static void PointerFrame(void* /*data*/, wl_pointer* /*pointer*/) {}
  static void PointerAxisSource(void* /*data*/, wl_pointer* /*pointer*/, uint32_t /*source*/) {}
  static void PointerAxisStop(void* /*data*/, wl_pointer* /*pointer*/, uint32_t /*time*/, uint32_t /*axis*/) {}
  static void PointerAxisDiscrete(void* /*data*/, wl_pointer* /*pointer*/, uint32_t /*axis*/, int32_t /*discrete*/) {}
};

namespace {

const wl_seat_listener kSeatListener = {&SeatListeners::Capabilities, &SeatListeners::Name};
const wl_keyboard_listener kKeyboardListener = {&SeatListeners::KeyboardKeymap,    &SeatListeners::KeyboardEnter,
                                                &SeatListeners::KeyboardLeave,     &SeatListeners::KeyboardKey,
                                                &SeatListeners::KeyboardModifiers, &SeatListeners::KeyboardRepeat};
const wl_pointer_listener kPointerListener = {
    &SeatListeners::PointerEnter,      &SeatListeners::PointerLeave,    &SeatListeners::PointerMotion,
    &SeatListeners::PointerButton,     &SeatListeners::PointerAxis,     &SeatListeners::PointerFrame,
    &SeatListeners::PointerAxisSource, &SeatListeners::PointerAxisStop, &SeatListeners::PointerAxisDiscrete,
    nullptr};  // the seat is bound at version 5: no high-resolution wheel

// Latin-1 only, as the X backend reads keys.
constexpr uint32_t kLargestCharacter = 0xff;

}  // namespace

// A null seat is accepted: no listener is added, so no device is ever taken. If the xkb context
// cannot be made, keys still arrive but without symbols.
WaylandSeat::WaylandSeat(wl_seat* seat, SeatSink& sink) : m_seat(seat), m_sink(sink) {
  m_xkb = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  if (m_seat != nullptr) wl_seat_add_listener(m_seat, &kSeatListener, this);
}

// Letting the keyboard go also frees the keymap and its state, ahead of the context they came
// from. The wl_seat itself is not released here.
WaylandSeat::~WaylandSeat() {
  TakeKeyboard(false);
  TakePointer(false);
  if (m_xkb != nullptr) xkb_context_unref(m_xkb);
}

// Acts only on a change: present and not held takes the keyboard, absent and held lets it go, and
// the other two cases return.
void WaylandSeat::TakeKeyboard(bool present) {
  if (present && m_keyboard == nullptr) {
    m_keyboard = wl_seat_get_keyboard(m_seat);
    wl_keyboard_add_listener(m_keyboard, &kKeyboardListener, this);
    return;
  }
  if (present || m_keyboard == nullptr) return;
  // The release request tells the compositor that the device is done with. A version too old to
  // have it can only drop the client's own object.
  if (wl_keyboard_get_version(m_keyboard) >= WL_KEYBOARD_RELEASE_SINCE_VERSION) {
    wl_keyboard_release(m_keyboard);
  } else {
    wl_keyboard_destroy(m_keyboard);
  }
  m_keyboard = nullptr;
  m_keyboardFocus = nullptr;
  // The keymap belongs to this keyboard; the next one sends its own. A keymap is thus held only
  // while m_keyboard is set.
  if (m_state != nullptr) xkb_state_unref(m_state);
  if (m_keymap != nullptr) xkb_keymap_unref(m_keymap);
  m_state = nullptr;
  m_keymap = nullptr;
}

// Works as TakeKeyboard does. The old enter serial may stay, as it is used only with a pointer
// that has focus.
void WaylandSeat::TakePointer(bool present) {
  if (present && m_pointer == nullptr) {
    m_pointer = wl_seat_get_pointer(m_seat);
    wl_pointer_add_listener(m_pointer, &kPointerListener, this);
    return;
  }
  if (present || m_pointer == nullptr) return;
  if (wl_pointer_get_version(m_pointer) >= WL_POINTER_RELEASE_SINCE_VERSION) {
    wl_pointer_release(m_pointer);
  } else {
    wl_pointer_destroy(m_pointer);
  }
  m_pointer = nullptr;
  m_pointerFocus = nullptr;
}

void WaylandSeat::ReadKeymap(uint32_t format, int fd, uint32_t size) {
  if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && m_xkb != nullptr) {
    // A private, read-only mapping is enough, since the text is only parsed and is unmapped
    // straight after.
    void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (text != MAP_FAILED) {
      xkb_keymap* keymap = xkb_keymap_new_from_string(m_xkb, static_cast<const char*>(text), XKB_KEYMAP_FORMAT_TEXT_V1,
                                                      XKB_KEYMAP_COMPILE_NO_FLAGS);
      munmap(text, size);
      // A keymap that does not compile leaves the previous one in use. A new one starts with no
      // modifiers set, until the next modifiers event.
      if (keymap != nullptr) {
        if (m_state != nullptr) xkb_state_unref(m_state);
        if (m_keymap != nullptr) xkb_keymap_unref(m_keymap);
        m_keymap = keymap;
        m_state = xkb_state_new(keymap);
      }
    }
  }
  // The descriptor came with the event and is ours to close, whichever way the steps above went;
  // otherwise each keymap sent would leak one.
  close(fd);
}

void WaylandSeat::Button(uint32_t button, uint32_t state) {
  if (m_pointerFocus == nullptr) return;
  const bool left = button == BTN_LEFT;
  // Middle and right presses reach the sink with `left` false, and their releases are not
  // reported. Other buttons, such as the side ones, are ignored.
  if (state == WL_POINTER_BUTTON_STATE_PRESSED && (left || button == BTN_MIDDLE || button == BTN_RIGHT)) {
    m_sink.ButtonPressed(m_pointerFocus, left, m_pointerX, m_pointerY);
  } else if (state == WL_POINTER_BUTTON_STATE_RELEASED && left) {
    m_sink.LeftButtonReleased(m_pointerFocus, m_pointerX, m_pointerY);
  }
}

// A key without a keymap still counts as a key; it types nothing.
void WaylandSeat::Key(uint32_t key, uint32_t state) {
  // Passed on even without focus, so the sink can end a key's repeat after the keyboard has left
  // its surface.
  if (state == WL_KEYBOARD_KEY_STATE_RELEASED) m_sink.KeyReleased(key);
  if (state != WL_KEYBOARD_KEY_STATE_PRESSED || m_keyboardFocus == nullptr) return;
  bool alt = false;
  uint32_t symbol = 0, character = 0;
  if (m_state != nullptr) {
    // Evdev codes are the keymap's less 8.
    const xkb_keycode_t code = key + 8;
    // The query returns -1 when the keymap has no such modifier, hence the test for more than 0
    // and not merely for nonzero. The offset above turns evdev's KEY_A, 30, into keycode 38.
    alt = xkb_state_mod_name_is_active(m_state, XKB_MOD_NAME_ALT, XKB_STATE_MODS_EFFECTIVE) > 0;
    symbol = xkb_state_key_get_one_sym(m_state, code);
    character = xkb_state_key_get_utf32(m_state, code);
    // An é (0xe9) passes, while a euro sign (0x20ac) becomes 0; the symbol is still delivered in
    // both cases.
    if (character > kLargestCharacter) character = 0;
  }
  m_sink.KeyPressed(m_keyboardFocus, key, alt, symbol, character);
}

void WaylandSeat::HidePointerOver(wl_surface* surface) {
  // A null cursor surface hides the pointer. That lasts only until the pointer leaves: after each
  // enter the cursor has to be set again.
  if (m_pointer != nullptr && m_pointerFocus == surface) wl_pointer_set_cursor(m_pointer, m_enterSerial, nullptr, 0, 0);
}

// Called as a surface goes, so that later events do not hand the sink a pointer to a destroyed
// surface. Presses and motion are then dropped until another enter.
void WaylandSeat::Forget(wl_surface* surface) {
  if (m_keyboardFocus == surface) m_keyboardFocus = nullptr;
  if (m_pointerFocus == surface) m_pointerFocus = nullptr;
}

}  // namespace mirabo
