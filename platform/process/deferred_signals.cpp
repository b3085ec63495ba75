/*
 * Turns four signals into a number the program looks at when it chooses. Objects may nest: the
 * depth count lets the outermost one install the handlers and its end put back the saved ones,
 * while those inside leave the handlers alone. StopIfInterrupted takes the noted number and throws
 * it as Interrupted.
 */
#include "platform/process/deferred_signals.h"

#include <signal.h>

#include <array>
#include <csignal>

namespace tb {

namespace {

constexpr std::array<int, 4> kSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

volatile std::sig_atomic_t pending = 0;
int depth = 0;
std::array<struct sigaction, kSignals.size()> saved{};

void Note(int sig) {
  // After SIGINT, a later SIGTERM changes nothing until Take or the outermost object's end sets
  // this back to 0.
  if (pending == 0) pending = sig;
}

}  // namespace

DeferredSignals::DeferredSignals() {
  if (depth++ > 0) return;
  pending = 0;
  struct sigaction note {};
  note.sa_handler = Note;
  sigemptyset(&note.sa_mask);
  note.sa_flags = 0;  // no restart: a wait ends with EINTR and the program looks at Pending()
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    ::sigaction(kSignals[i], nullptr, &saved[i]);
    if (saved[i].sa_handler != SIG_IGN) ::sigaction(kSignals[i], &note, nullptr);
  }
}

DeferredSignals::~DeferredSignals() {
  if (--depth > 0) return;
  for (std::size_t i = 0; i < kSignals.size(); ++i) ::sigaction(kSignals[i], &saved[i], nullptr);
  pending = 0;
}

bool DeferredSignals::Active() { return depth > 0; }

int DeferredSignals::Pending() { return pending; }

int DeferredSignals::Take() {
  int sig = pending;
  pending = 0;
  return sig;
}

void StopIfInterrupted() {
  if (int sig = DeferredSignals::Take()) throw Interrupted{sig};
}

std::string SignalName(int sig) {
  switch (sig) {
    case SIGINT: return "Ctrl-C (SIGINT)";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    case SIGQUIT: return "SIGQUIT";
    default: return "signal " + std::to_string(sig);
  }
}

}  // namespace tb
