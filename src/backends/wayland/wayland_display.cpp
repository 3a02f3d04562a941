/*
 * Connects to the compositor, binds the globals the saver uses and keeps a record of each output.
 * The registry's events lead to Global and GlobalRemove, which add and drop outputs; the output
 * listeners then fill in each record piece by piece. Outputs passes the complete records through
 * LayOutOutputs, and Find and GetMonitors build on its result. The constructor runs roundtrips
 * until the records are complete or its limit is reached, and only after that are new outputs told
 * to the callback. Connection results passed to Checked end the process on failure.
 */
#include "backends/wayland/wayland_display.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "backends/wayland/layer_shell_protocol.h"
#include "xdg-decoration-unstable-v1-client-protocol.h"
#include "xdg-output-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace mirabo {

namespace {

// The versions the saver is written for; a compositor offering less gets
// what it offers.
constexpr uint32_t kOutputVersion = 4;  // the output's name
constexpr uint32_t kLayerShellVersion = 4;
constexpr uint32_t kSeatVersion = 5;  // release requests
// Roundtrips at start-up before the outputs' description is taken as it is.
constexpr int kStartRoundtrips = 10;

// Binding above the offered version is a protocol error, hence the smaller of the two. The cast
// from void* is unchecked, so Proxy must be the type that `interface` describes.
template <class Proxy>
Proxy* Bind(wl_registry* registry, uint32_t name, const wl_interface& interface, uint32_t offered, uint32_t wanted) {
  return static_cast<Proxy*>(wl_registry_bind(registry, name, &interface, std::min(offered, wanted)));
}

// A compositor may take a client that leaves pings unanswered for hung, so the serial goes
// straight back.
void Ping(void* /*data*/, xdg_wm_base* base, uint32_t serial) { xdg_wm_base_pong(base, serial); }
const xdg_wm_base_listener kWmBaseListener = {Ping};

}  // namespace

// The listeners hold this record's raw address, so it must not move: m_outputs keeps it behind a
// unique_ptr, and growing the vector leaves it in place. The `geometry` member takes only the
// logical values; the output's own place and mode are kept apart as a fallback.
struct WaylandDisplay::Output {
  uint32_t globalName = 0;
  uint32_t version = 0;
  wl_output* output = nullptr;
  zxdg_output_v1* logical = nullptr;
  std::string name;
  int modeWidth = 0, modeHeight = 0;
  int geometryX = 0, geometryY = 0;
  int scale = 1;
  bool done = false;
  bool hasMode = false;
  bool hasLogicalPlace = false;
  bool hasLogicalSize = false;
  OutputGeometry geometry;

  // A version 3 output, for instance, needs its done event and a current mode but no name, plus
  // both logical values if the manager is offered. Waiting for an event that the bound version
  // lacks would use up all the start-up roundtrips.
  bool Known(bool logicalOffered) const {
    // Outputs before version 2 send no done, and before 4 no name.
    return (done || version < 2) && hasMode && (version < 4 || !name.empty()) && (!logicalOffered || (hasLogicalPlace && hasLogicalSize));
  }
  // Without the logical description, the output's own place and its mode
  // at its scale stand for it.
  OutputGeometry Geometry() const {
    if (hasLogicalPlace && hasLogicalSize) return OutputGeometry{geometry.logicalX, geometry.logicalY, geometry.logicalWidth, geometry.logicalHeight, scale};
    // A 3840x2160 mode at scale 2 stands for a logical size of 1920x1080. The floor of 1 keeps a
    // scale of zero from dividing.
    return OutputGeometry{geometryX, geometryY, modeWidth / std::max(1, scale), modeHeight / std::max(1, scale), scale};
  }
};

namespace {

using Output = WaylandDisplay::Output;

void OutputGeometryEvent(void* data, wl_output* /*output*/, int32_t x, int32_t y, int32_t /*w*/, int32_t /*h*/,
                         int32_t /*subpixel*/, const char* /*make*/, const char* /*model*/, int32_t /*transform*/) {
  auto& output = *static_cast<Output*>(data);
  output.geometryX = x;
  output.geometryY = y;
}
void OutputMode(void* data, wl_output* /*output*/, uint32_t flags, int32_t width, int32_t height, int32_t /*refresh*/) {
  // An output may list several modes; only the current one gives its size.
  if ((flags & WL_OUTPUT_MODE_CURRENT) == 0) return;
  auto& output = *static_cast<Output*>(data);
  output.modeWidth = width;
  output.modeHeight = height;
  output.hasMode = true;
}
void OutputDone(void* data, wl_output* /*output*/) { static_cast<Output*>(data)->done = true; }
void OutputScale(void* data, wl_output* /*output*/, int32_t factor) { static_cast<Output*>(data)->scale = factor; }
void OutputName(void* data, wl_output* /*output*/, const char* name) { static_cast<Output*>(data)->name = name; }
// libwayland aborts when an event arrives for a null listener entry, so events of no use here
// still need a function.
void OutputDescription(void* /*data*/, wl_output* /*output*/, const char* /*description*/) {}
const wl_output_listener kOutputListener = {OutputGeometryEvent, OutputMode,  OutputDone,
                                            OutputScale,         OutputName,  OutputDescription};

void LogicalPlace(void* data, zxdg_output_v1* /*logical*/, int32_t x, int32_t y) {
  auto& output = *static_cast<Output*>(data);
  output.geometry.logicalX = x;
  output.geometry.logicalY = y;
  output.hasLogicalPlace = true;
}
void LogicalSize(void* data, zxdg_output_v1* /*logical*/, int32_t width, int32_t height) {
  auto& output = *static_cast<Output*>(data);
  output.geometry.logicalWidth = width;
  output.geometry.logicalHeight = height;
  output.hasLogicalSize = true;
}
void LogicalDone(void* /*data*/, zxdg_output_v1* /*logical*/) {}
void LogicalName(void* /*data*/, zxdg_output_v1* /*logical*/, const char* /*name*/) {}
void LogicalDescription(void* /*data*/, zxdg_output_v1* /*logical*/, const char* /*description*/) {}
const zxdg_output_v1_listener kLogicalListener = {LogicalPlace, LogicalSize, LogicalDone, LogicalName,
                                                  LogicalDescription};

}  // namespace

// Each early return leaves m_display null, which is what IsOpen reports. The first roundtrip
// brings in the globals, and the later ones the events of the objects bound while handling them.
WaylandDisplay::WaylandDisplay() {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  // Without the variable the library would try a default socket: a saver
  // started from an X session must not land on some other compositor.
  if (name == nullptr || *name == '\0') return;
  // A socket name is looked for in the runtime folder: without one the
  // library could only complain, on a line of its own.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // An absolute path is used as it stands, so it needs no runtime folder.
  if (name[0] != '/' && (runtime == nullptr || *runtime == '\0')) return;
  m_name = name;
  // A write to a compositor that has gone must reach the error path, not
  // end the program silently.
  std::signal(SIGPIPE, SIG_IGN);
  m_display = wl_display_connect(nullptr);
  if (m_display == nullptr) return;
  static const wl_registry_listener listener = {&WaylandDisplay::Global, &WaylandDisplay::GlobalRemove};
  m_registry = wl_display_get_registry(m_display);
  wl_registry_add_listener(m_registry, &listener, this);
  Checked(wl_display_roundtrip(m_display));
  // Outputs announced before the manager have no logical object yet; those that have one are
  // skipped.
  for (auto& output : m_outputs) DescribeLogically(*output);
  // The limit keeps an output that never completes its description from holding up the start for
  // good; Outputs simply leaves it out.
  for (int round = 0; round < kStartRoundtrips && !AllOutputsKnown(); ++round) Checked(wl_display_roundtrip(m_display));
  m_started = true;
  if (m_compositor == nullptr || m_shm == nullptr || m_wmBase == nullptr) {
    std::fprintf(stderr, "mirabokun: the Wayland compositor at %s offers no shared memory or desktop shell\n",
                 m_name.c_str());
    wl_display_disconnect(m_display);
    // With the pointer null, the destructor returns at once and does not touch proxies of a closed
    // connection.
    m_display = nullptr;
  }
}

// The proxies must go before the disconnect that frees the connection under them. The flush sends
// the destroy requests still queued, which the disconnect would not do by itself.
WaylandDisplay::~WaylandDisplay() {
  if (m_display == nullptr) return;
  for (auto& output : m_outputs) {
    if (output->logical != nullptr) zxdg_output_v1_destroy(output->logical);
    wl_output_destroy(output->output);
  }
  if (m_seat != nullptr) wl_seat_destroy(m_seat);
  if (m_decorations != nullptr) zxdg_decoration_manager_v1_destroy(m_decorations);
  if (m_outputManager != nullptr) zxdg_output_manager_v1_destroy(m_outputManager);
  if (m_layerShell != nullptr) zwlr_layer_shell_v1_destroy(m_layerShell);
  if (m_wmBase != nullptr) xdg_wm_base_destroy(m_wmBase);
  if (m_shm != nullptr) wl_shm_destroy(m_shm);
  if (m_compositor != nullptr) wl_compositor_destroy(m_compositor);
  wl_registry_destroy(m_registry);
  wl_display_flush(m_display);
  wl_display_disconnect(m_display);
}

// Runs once for each global, both in the first roundtrip and when one appears later. `name` is the
// registry's number for the global, the same one GlobalRemove is given; interfaces not listed here
// are ignored.
void WaylandDisplay::Global(void* data, wl_registry* registry, uint32_t name, const char* interface,
                            uint32_t version) {
  auto& self = *static_cast<WaylandDisplay*>(data);
  const std::string kind = interface;
  if (kind == wl_compositor_interface.name) {
    self.m_compositor = Bind<wl_compositor>(registry, name, wl_compositor_interface, version, 4);
  } else if (kind == wl_shm_interface.name) {
    self.m_shm = Bind<wl_shm>(registry, name, wl_shm_interface, version, 1);
  } else if (kind == xdg_wm_base_interface.name) {
    self.m_wmBase = Bind<xdg_wm_base>(registry, name, xdg_wm_base_interface, version, 2);
    xdg_wm_base_add_listener(self.m_wmBase, &kWmBaseListener, nullptr);
  } else if (kind == zwlr_layer_shell_v1_interface.name) {
    self.m_layerShell = Bind<zwlr_layer_shell_v1>(registry, name, zwlr_layer_shell_v1_interface, version, kLayerShellVersion);
  } else if (kind == zxdg_output_manager_v1_interface.name) {
    self.m_outputManager = Bind<zxdg_output_manager_v1>(registry, name, zxdg_output_manager_v1_interface, version, 3);
  } else if (kind == zxdg_decoration_manager_v1_interface.name) {
    self.m_decorations = Bind<zxdg_decoration_manager_v1>(registry, name, zxdg_decoration_manager_v1_interface, version, 1);
  } else if (kind == wl_seat_interface.name && self.m_seatName == 0) {
    // Only the first seat is noted, and not yet bound: seat() does that with the number and
    // version kept here.
    self.m_seatName = name;
    self.m_seatVersion = version;
  } else if (kind == wl_output_interface.name) {
    self.AddOutput(name, version);
  }
}

wl_seat* WaylandDisplay::seat() {
  if (m_seat == nullptr && m_seatName != 0) {
    m_seat = Bind<wl_seat>(m_registry, m_seatName, wl_seat_interface, m_seatVersion, kSeatVersion);
  }
  return m_seat;
}

void WaylandDisplay::AddOutput(uint32_t name, uint32_t version) {
  auto output = std::make_unique<Output>();
  output->globalName = name;
  // Known tests the version actually bound, not the one offered: an offer of 6 is kept as 4, an
  // offer of 2 stays 2.
  output->version = std::min(version, kOutputVersion);
  output->output = Bind<wl_output>(m_registry, name, wl_output_interface, version, kOutputVersion);
  wl_output_add_listener(output->output, &kOutputListener, output.get());
  // At start-up the manager may be announced after the outputs.
  if (m_outputManager != nullptr) DescribeLogically(*output);
  m_outputs.push_back(std::move(output));
  // The record is in the list before the callback runs, but its events have not been handled yet,
  // so Outputs leaves it out until they are.
  if (m_started && m_outputsChanged) m_outputsChanged();
}

// Does nothing without the manager or when the logical object exists, so AddOutput and the
// constructor can both call it for the same output.
void WaylandDisplay::DescribeLogically(Output& output) {
  if (m_outputManager == nullptr || output.logical != nullptr) return;
  output.logical = zxdg_output_manager_v1_get_xdg_output(m_outputManager, output.output);
  zxdg_output_v1_add_listener(output.logical, &kLogicalListener, &output);
}

// Every removed global comes here, so a number that matches no output is ignored.
void WaylandDisplay::GlobalRemove(void* data, wl_registry* /*registry*/, uint32_t name) {
  auto& self = *static_cast<WaylandDisplay*>(data);
  const auto gone = std::find_if(self.m_outputs.begin(), self.m_outputs.end(),
                                 [name](const auto& output) { return output->globalName == name; });
  if (gone == self.m_outputs.end()) return;
  if ((*gone)->logical != nullptr) zxdg_output_v1_destroy((*gone)->logical);
  // Release tells the compositor that the client is done with the output, but older versions lack
  // the request; for them only the local proxy is destroyed.
  if ((*gone)->version >= WL_OUTPUT_RELEASE_SINCE_VERSION) {
    wl_output_release((*gone)->output);
  } else {
    wl_output_destroy((*gone)->output);
  }
  // The record is freed only after its proxies, whose listeners point to it. By the time the
  // callback runs, wl_output pointers taken earlier for this output are dead and may only be
  // compared.
  self.m_outputs.erase(gone);
  if (self.m_outputsChanged) self.m_outputsChanged();
}

// With no outputs at all this is true, so a compositor without any does not delay the start.
bool WaylandDisplay::AllOutputsKnown() const {
  return std::all_of(m_outputs.begin(), m_outputs.end(),
                     [this](const auto& output) { return output->Known(m_outputManager != nullptr); });
}

// `known` and `geometries` grow together, so one index serves both. If the second of three outputs
// is incomplete, index 1 means the third, which is why monitor.output must not be used on
// m_outputs.
std::vector<OutputPlace> WaylandDisplay::Outputs() const {
  std::vector<const Output*> known;
  std::vector<OutputGeometry> geometries;
  for (const auto& output : m_outputs) {
    if (!output->Known(m_outputManager != nullptr)) continue;
    known.push_back(output.get());
    geometries.push_back(output->Geometry());
  }
  std::vector<OutputPlace> places;
  for (const OutputMonitor& monitor : LayOutOutputs(geometries)) {
    const OutputGeometry& geometry = geometries[monitor.output];
    places.push_back(OutputPlace{known[monitor.output]->output, monitor.rect, std::max(1, geometry.scale),
                                 geometry.logicalWidth, geometry.logicalHeight});
  }
  return places;
}

// Compares pointers only and never follows `output`, so a removed output gives none, as does one
// whose description is incomplete. The layout is worked out anew on each call.
std::optional<OutputPlace> WaylandDisplay::Find(wl_output* output) const {
  for (const OutputPlace& place : Outputs()) {
    if (place.output == output) return place;
  }
  return std::nullopt;
}

std::vector<Rect> WaylandDisplay::GetMonitors() {
  std::vector<Rect> monitors;
  for (const OutputPlace& place : Outputs()) monitors.push_back(place.rect);
  // Never empty: a compositor without outputs yet has a screen of some size.
  if (monitors.empty()) monitors.push_back(Rect{0, 0, 1024, 768});
  return monitors;
}

// libwayland's calls return a negative value on failure, and then this does not return; callers
// can use the result without a check of their own.
int WaylandDisplay::Checked(int result) const {
  if (result < 0) ReportLost();
  return result;
}

// Protocol errors show up as EPROTO, which gets its own wording because the system's text for it
// would not mention the compositor. std::exit does not unwind the stack, so destructors of local
// objects do not run.
void WaylandDisplay::ReportLost() const {
  const int error = wl_display_get_error(m_display);
  const char* reason = error == EPROTO ? "the compositor reported a protocol error"
                       : error != 0    ? std::strerror(error)
                                       : "the compositor closed the connection";
  std::fprintf(stderr, "mirabokun: lost the connection to the Wayland display %s: %s\n", m_name.c_str(), reason);
  std::exit(1);
}

}  // namespace mirabo
