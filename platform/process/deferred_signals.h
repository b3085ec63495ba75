#pragma once
// Work that a signal must not cut short: while the daily job has the day's files renamed,
// SIGINT, SIGTERM, SIGHUP and SIGQUIT are only noted. The program looks at Pending() where it
// can stop safely, puts the files back and then ends.
#include <string>

#include "platform/core/exit.h"

namespace tb {

class DeferredSignals {
 public:
  // Notes the four signals from now on (one that was ignored at the start stays ignored).
  DeferredSignals();
  // Gives the signals back to the handlers they had; what was noted is forgotten.
  ~DeferredSignals();
  DeferredSignals(const DeferredSignals&) = delete;
  DeferredSignals& operator=(const DeferredSignals&) = delete;

  // Whether signals are being noted now.
  static bool Active();
  // The first signal noted since the outermost DeferredSignals began, or since the last
  // Take; 0 when none.
  static int Pending();
  // Pending(), forgotten from then on: the program acts on it now, and what it then runs (the
  // putting back) is not stopped by it again.
  static int Take();
};

// Thrown at a safe point once a signal is pending: ends the program with status 128 + signal
// after the files have been put back.
struct Interrupted : Exit {
  explicit Interrupted(int sig)
      : Exit(128 + sig, "stopped by signal " + std::to_string(sig), false), signal(sig) {}
  int signal;
};

// Throws Interrupted with the signal taken, when one is pending.
void StopIfInterrupted();

// The signal as an operator knows it: "Ctrl-C (SIGINT)", "SIGTERM", "SIGHUP" ...
std::string SignalName(int sig);

}  // namespace tb
