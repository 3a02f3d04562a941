// The least a Wayland client can do that draws on the saver's tick: one
// layer-shell overlay surface per output, covering it and taking the keyboard
// as the saver's surfaces do, and every PERIOD ms (default: the saver's default
// tick) 20 small rectangles filled and damaged per output in a wl_shm buffer of
// the output's pixels, then a commit. wayland_bench.sh runs it beside the saver
// to show what the wake-ups and the compositor's repaints alone cost.
//
// usage: wayland_floor_client [PERIOD_MS]; runs until killed.
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <vector>

#include "backends/wayland/layer_shell_protocol.h"
#include "saver/saver_settings.h"
#include "scheduler/tick_schedule.h"

namespace {

constexpr uint32_t kBackground = 0xADD8E6;

struct Rect {
  int x, y, width, height;
};

struct Buffer {
  wl_buffer* buffer = nullptr;
  uint32_t* pixels = nullptr;
  size_t bytes = 0;
  bool held = false;  // committed, and not yet released by the compositor
  // What was drawn into the other buffer since this one was last committed:
  // a few rectangles, or the whole picture once they are many.
  std::vector<Rect> missing;
};

struct Client;

struct Output {
  Client* client = nullptr;
  wl_output* output = nullptr;
  int scale = 1;
  wl_surface* surface = nullptr;
  zwlr_layer_surface_v1* layer = nullptr;
  int configuredWidth = 0, configuredHeight = 0;  // 0 until the first configure
  // The buffers' pixels, the configured size times the scale they were made for.
  int width = 0, height = 0, bufferScale = 1;
  // At most two, the second made only when the first is still held.
  std::array<Buffer, 2> buffers;
  Buffer* shown = nullptr;  // committed last: it holds the whole picture
};

struct Client {
  wl_compositor* compositor = nullptr;
  wl_shm* shm = nullptr;
  zwlr_layer_shell_v1* layerShell = nullptr;
  std::list<Output> outputs;  // a list, since the listeners keep pointers to its elements
  bool started = false;
};

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "wayland_floor_client: %s\n", what);
  std::exit(1);
}

void Fill(const Output& out, Buffer& buffer, const Rect& r, uint32_t colour) {
  for (int y = r.y; y < r.y + r.height; ++y) {
    std::fill_n(buffer.pixels + static_cast<size_t>(y) * out.width + r.x, r.width, colour);
  }
}

void Copy(const Output& out, Buffer& to, const Buffer& from, const Rect& r) {
  for (int y = r.y; y < r.y + r.height; ++y) {
    const size_t start = static_cast<size_t>(y) * out.width + r.x;
    std::memcpy(to.pixels + start, from.pixels + start, static_cast<size_t>(r.width) * sizeof(uint32_t));
  }
}

void OnRelease(void* data, wl_buffer* buffer) {
  if (data == nullptr) {
    wl_buffer_destroy(buffer);  // of an earlier size
    return;
  }
  static_cast<Buffer*>(data)->held = false;
}
const wl_buffer_listener kBufferListener{.release = OnRelease};

// A buffer of the output's pixels in a memory file of its own; every page is
// written here, so the whole buffer counts in the resident set.
void MakeBuffer(Client& client, Output& out, Buffer& buffer) {
  const int stride = out.width * 4;
  buffer.bytes = static_cast<size_t>(stride) * out.height;
  const int fd = memfd_create("wayland_floor_client", MFD_CLOEXEC);
  if (fd < 0 || ftruncate(fd, static_cast<off_t>(buffer.bytes)) < 0) Fail("cannot make a buffer's memory file");
  void* memory = mmap(nullptr, buffer.bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (memory == MAP_FAILED) Fail("cannot map a buffer");
  buffer.pixels = static_cast<uint32_t*>(memory);
  wl_shm_pool* pool = wl_shm_create_pool(client.shm, fd, static_cast<int32_t>(buffer.bytes));
  buffer.buffer = wl_shm_pool_create_buffer(pool, 0, out.width, out.height, stride, WL_SHM_FORMAT_XRGB8888);
  wl_shm_pool_destroy(pool);
  close(fd);
  wl_buffer_add_listener(buffer.buffer, &kBufferListener, &buffer);
  const Rect whole{0, 0, out.width, out.height};
  if (out.shown != nullptr) {
    Copy(out, buffer, *out.shown, whole);
  } else {
    Fill(out, buffer, whole, kBackground);
  }
  buffer.missing.clear();
}

// Buffers of another size go; one the compositor holds goes when it is released.
void DropBuffers(Output& out) {
  for (Buffer& buffer : out.buffers) {
    if (buffer.buffer == nullptr) continue;
    munmap(buffer.pixels, buffer.bytes);
    if (buffer.held) {
      wl_buffer_set_user_data(buffer.buffer, nullptr);
    } else {
      wl_buffer_destroy(buffer.buffer);
    }
    buffer = Buffer{};
  }
  out.shown = nullptr;
}

// A buffer to draw into, brought up to the shown picture; none while the
// compositor holds both.
Buffer* FreeBuffer(Client& client, Output& out) {
  if (out.shown != nullptr && !out.shown->held) return out.shown;
  for (Buffer& buffer : out.buffers) {
    if (buffer.buffer != nullptr && !buffer.held) {
      for (const Rect& r : buffer.missing) Copy(out, buffer, *out.shown, r);
      buffer.missing.clear();
      return &buffer;
    }
  }
  for (Buffer& buffer : out.buffers) {
    if (buffer.buffer == nullptr) {
      MakeBuffer(client, out, buffer);
      return &buffer;
    }
  }
  return nullptr;
}

// Commits `buffer` with `drawn` damaged; the other buffer now lacks `drawn`.
void Show(Output& out, Buffer& buffer, const std::vector<Rect>& drawn) {
  for (Buffer& other : out.buffers) {
    if (&other == &buffer || other.buffer == nullptr) continue;
    // Past a few hundred, copying the rectangles one by one costs more than the whole.
    if (other.missing.size() + drawn.size() > 256) {
      other.missing.assign(1, Rect{0, 0, out.width, out.height});
    } else {
      other.missing.insert(other.missing.end(), drawn.begin(), drawn.end());
    }
  }
  wl_surface_attach(out.surface, buffer.buffer, 0, 0);
  for (const Rect& r : drawn) wl_surface_damage_buffer(out.surface, r.x, r.y, r.width, r.height);
  wl_surface_commit(out.surface);
  buffer.held = true;
  out.shown = &buffer;
}

// One tick's stitches: a short run of rows that moves on each tick.
void DrawTick(Client& client, Output& out, unsigned tick) {
  if (out.configuredWidth == 0) return;
  Buffer* buffer = FreeBuffer(client, out);
  if (buffer == nullptr) return;  // both held: skip the tick, as the saver does
  const int s = out.scale;
  const int x = static_cast<int>(tick * 7 * s % static_cast<unsigned>(std::max(out.width - 40 * s, 1)));
  const int y = static_cast<int>(tick * 3 * s % static_cast<unsigned>(std::max(out.height - 40 * s, 1)));
  const uint32_t colour = tick * 2654435761U & 0xFFFFFF;
  std::vector<Rect> drawn;
  for (int i = 0; i < 20; ++i) {
    const Rect r{x + i * s, y + i * s, 3 * s, s};
    if (r.x + r.width > out.width || r.y + r.height > out.height) continue;
    Fill(out, *buffer, r, colour);
    drawn.push_back(r);
  }
  Show(out, *buffer, drawn);
}

// When the configured size or the output's scale changed, new buffers and the
// whole picture; a commit in any case, with which an ack takes effect.
void Fit(Output& out) {
  const int width = out.configuredWidth * out.scale;
  const int height = out.configuredHeight * out.scale;
  if (width != out.width || height != out.height || out.scale != out.bufferScale) {
    DropBuffers(out);
    out.width = width;
    out.height = height;
    out.bufferScale = out.scale;
    wl_surface_set_buffer_scale(out.surface, out.scale);
    Show(out, *FreeBuffer(*out.client, out), {Rect{0, 0, width, height}});  // no buffers left to be held
    return;
  }
  wl_surface_commit(out.surface);
}

void OnConfigure(void* data, zwlr_layer_surface_v1* layer, uint32_t serial, uint32_t width, uint32_t height) {
  auto& out = *static_cast<Output*>(data);
  zwlr_layer_surface_v1_ack_configure(layer, serial);
  // Anchored to all edges, the surface is as large as its output.
  if (width == 0 || height == 0) Fail("the compositor configured a surface without a size");
  out.configuredWidth = static_cast<int>(width);
  out.configuredHeight = static_cast<int>(height);
  Fit(out);
}

void OnClosed(void*, zwlr_layer_surface_v1*) { Fail("the compositor closed a surface"); }
const zwlr_layer_surface_v1_listener kLayerListener{.configure = OnConfigure, .closed = OnClosed};

void MakeSurface(Client& client, Output& out) {
  out.surface = wl_compositor_create_surface(client.compositor);
  out.layer = zwlr_layer_shell_v1_get_layer_surface(client.layerShell, out.surface, out.output,
                                                    ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, "wayland_floor_client");
  zwlr_layer_surface_v1_set_anchor(out.layer, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                                                  ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT |
                                                  ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
  zwlr_layer_surface_v1_set_size(out.layer, 0, 0);
  zwlr_layer_surface_v1_set_exclusive_zone(out.layer, -1);
  zwlr_layer_surface_v1_set_keyboard_interactivity(out.layer, ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_EXCLUSIVE);
  zwlr_layer_surface_v1_add_listener(out.layer, &kLayerListener, &out);
  wl_surface_commit(out.surface);
}

void OnGeometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*, int32_t) {}
void OnMode(void*, wl_output*, uint32_t, int32_t, int32_t, int32_t) {}
void OnScale(void* data, wl_output*, int32_t factor) { static_cast<Output*>(data)->scale = std::max(factor, 1); }
void OnDone(void* data, wl_output*) {
  auto& out = *static_cast<Output*>(data);
  if (out.configuredWidth != 0 && out.scale != out.bufferScale) Fit(out);
}
// Bound at version 2: the name and the description come from version 4 on.
const wl_output_listener kOutputListener{.geometry = OnGeometry, .mode = OnMode, .done = OnDone, .scale = OnScale,
                                         .name = nullptr, .description = nullptr};

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
  auto& client = *static_cast<Client*>(data);
  if (std::strcmp(interface, wl_compositor_interface.name) == 0 && version >= 4) {
    client.compositor = static_cast<wl_compositor*>(wl_registry_bind(registry, name, &wl_compositor_interface, 4));
  } else if (std::strcmp(interface, wl_shm_interface.name) == 0) {
    client.shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
  } else if (std::strcmp(interface, zwlr_layer_shell_v1_interface.name) == 0) {
    client.layerShell = static_cast<zwlr_layer_shell_v1*>(
        wl_registry_bind(registry, name, &zwlr_layer_shell_v1_interface, std::min(version, 4u)));
  } else if (std::strcmp(interface, wl_output_interface.name) == 0 && version >= 2) {
    Output& out = client.outputs.emplace_back();
    out.client = &client;
    out.output = static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 2));
    wl_output_add_listener(out.output, &kOutputListener, &out);
    if (client.started) MakeSurface(client, out);
  }
}
void OnGlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener{.global = OnGlobal, .global_remove = OnGlobalRemove};

}  // namespace

int main(int argc, char** argv) {
  const long periodMs = argc > 1 ? std::strtol(argv[1], nullptr, 10) : mirabo::SaverSettings{}.timerPeriod;
  if (periodMs < 1) {
    std::fputs("usage: wayland_floor_client [PERIOD_MS]\n", stderr);
    return 2;
  }
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) Fail("cannot connect to the compositor");
  Client client;
  wl_registry_add_listener(wl_display_get_registry(display), &kRegistryListener, &client);
  // The globals, then the outputs' scales.
  if (wl_display_roundtrip(display) < 0 || wl_display_roundtrip(display) < 0) Fail("the compositor hung up");
  if (client.compositor == nullptr || client.shm == nullptr) Fail("the compositor offers no wl_compositor 4 or wl_shm");
  if (client.layerShell == nullptr) Fail("the compositor offers no layer shell");
  for (Output& out : client.outputs) MakeSurface(client, out);
  client.started = true;

  // The saver's own schedule, so that both wake at the same moments.
  using mirabo::TickSchedule;
  TickSchedule schedule(TickSchedule::Clock::now(), std::chrono::milliseconds(periodMs));
  for (unsigned tick = 0;;) {
    while (wl_display_prepare_read(display) != 0) {
      if (wl_display_dispatch_pending(display) < 0) Fail("the compositor hung up");
    }
    if (wl_display_flush(display) < 0 && errno != EAGAIN) Fail("the compositor hung up");
    const auto left = schedule.TimeLeft(TickSchedule::Clock::now());
    const timespec timeout{static_cast<time_t>(left.count() / 1'000'000'000),
                           static_cast<long>(left.count() % 1'000'000'000)};
    pollfd connection{wl_display_get_fd(display), POLLIN, 0};
    if (ppoll(&connection, 1, &timeout, nullptr) > 0 && (connection.revents & POLLIN) != 0) {
      if (wl_display_read_events(display) < 0) Fail("the compositor hung up");
    } else {
      wl_display_cancel_read(display);
    }
    if (wl_display_dispatch_pending(display) < 0) Fail("the compositor hung up");
    const auto now = TickSchedule::Clock::now();
    if (!schedule.IsDue(now)) continue;
    schedule.Advance(now);
    // Sent by the flush that starts the next round.
    for (Output& out : client.outputs) DrawTick(client, out, tick);
    ++tick;
  }
}
