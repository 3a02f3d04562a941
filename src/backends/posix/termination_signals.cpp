#include "backends/posix/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace mirabo {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe's ends, global for the handler; -1 while no object exists.
int g_readEnd = -1;
int g_writeEnd = -1;
volatile std::sig_atomic_t g_firstSignal = 0;

// Only what is safe in a handler: a flag and a write.
void NoteSignal(int signal) {
  const int savedErrno = errno;
  if (g_firstSignal == 0) g_firstSignal = signal;
  const char byte = 1;
  // Never read: the pipe stays readable, so that the loop sees it at every
  // wait. A full pipe already says so.
  [[maybe_unused]] const ssize_t written = write(g_writeEnd, &byte, 1);
  errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;  // the default actions stay
  g_readEnd = ends[0];
  g_writeEnd = ends[1];
  struct sigaction action {};
  action.sa_handler = &NoteSignal;
  sigemptyset(&action.sa_mask);
  // Calls that a signal interrupts go on; the loop hears of it from the pipe.
  action.sa_flags = SA_RESTART;
  for (const int signal : kSignals) {
    struct sigaction previous {};
    if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
}

TerminationSignals::~TerminationSignals() {
  for (const int signal : kSignals) {
    struct sigaction previous {};
    if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == &NoteSignal) {
      std::signal(signal, SIG_DFL);
    }
  }
  if (g_readEnd < 0) return;
  close(g_readEnd);
  close(g_writeEnd);
  g_readEnd = g_writeEnd = -1;
}

int TerminationSignals::Descriptor() const { return g_readEnd; }

int TerminationSignals::Received() const { return g_firstSignal; }

void TerminationSignals::EndIfReceived() {
  const int signal = Received();
  if (signal == 0) return;
  std::signal(signal, SIG_DFL);
  std::raise(signal);
  // Not reached unless the signal is blocked.
  _exit(128 + signal);
}

}  // namespace mirabo
