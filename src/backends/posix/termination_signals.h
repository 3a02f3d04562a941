#pragma once

namespace mirabo {

// SIGTERM, SIGINT and SIGHUP turned into a readable descriptor: the handler
// only writes the signal's number into a pipe, which the event loop polls
// beside its other work, so that the program can close its windows and its
// display before it ends. A signal ignored when the program started (nohup,
// a background job's SIGINT) stays ignored. One object a program.
class TerminationSignals {
 public:
  TerminationSignals();
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  // Readable from the first signal on; it stays readable.
  int Descriptor() const;
  // The first signal received, or 0.
  int Received() const;
  // Ends the process by the signal received, as its default action does
  // (so a parent sees what ended it); returns when none was received.
  void EndIfReceived();
};

}  // namespace mirabo
