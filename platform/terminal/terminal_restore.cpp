/*
 * Keeps a fixed stack of undo steps for the terminal and runs it newest first, from RunAll or from
 * the signal handler. Both go through Run, which takes steps off as it goes, so whichever comes
 * second finds only what is left. The handler can interrupt the other functions at nearly any
 * point, which is why the order of their stores matters.
 */
#include "platform/terminal/terminal_restore.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string_view>

#include "platform/core/write_bytes.h"

namespace tb::terminal_restore {

namespace {

// One undo action: isSettings tells whether settings or the first length bytes are used.
struct Step {
  int fd = -1;
  bool isSettings = false;
  termios settings{};
  std::array<char, 256> bytes{};
  std::size_t length = 0;
};

constexpr std::size_t kMaxSteps = 8;
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Fixed storage: the signal handler may read it at any moment, so nothing is allocated.
std::array<Step, kMaxSteps> steps;
volatile std::sig_atomic_t stepCount = 0;
Step abnormalPrefix;
void (*volatile signalNote)(int) = nullptr;

void WriteAll(int fd, const char* data, std::size_t length) {
  std::string_view bytes(data, length);
  (void)WriteBytes(fd, bytes);
}

void SetBytes(Step& step, std::string_view bytes) {
  std::size_t length = std::min(bytes.size(), step.bytes.size() - 1);
  std::memcpy(step.bytes.data(), bytes.data(), length);
  // Keeps the compiler from storing the length before the copy is done; a signal in between would
  // write bytes not yet there.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  step.length = length;
}

void Run(bool abnormal) {
  if (abnormal && abnormalPrefix.fd >= 0) {
    WriteAll(abnormalPrefix.fd, abnormalPrefix.bytes.data(), abnormalPrefix.length);
  }
  // Dropped on a normal end too, so a later Run cannot write it.
  abnormalPrefix.fd = -1;
  while (stepCount > 0) {
    const Step& step = steps[stepCount - 1];
    // Taken off before it runs: a signal during the step goes on with the next older one instead
    // of starting this one again.
    stepCount = stepCount - 1;
    if (step.isSettings) {
      // TCSADRAIN lets the bytes written by newer steps go out before the mode changes.
      tcsetattr(step.fd, TCSADRAIN, &step.settings);
    } else {
      WriteAll(step.fd, step.bytes.data(), step.length);
    }
  }
}

void OnSignal(int sig) {
  int savedErrno = errno;
  Run(true);
  if (signalNote) signalNote(sig);
  signal(sig, SIG_DFL);
  errno = savedErrno;
  // The signal is blocked while its handler runs, so this one stays pending until the return; then
  // the default action ends the program, and its parent sees a death by signal.
  raise(sig);
}

// The new step's number, or kNoStep when the list is full.
std::size_t Push(const Step& step) {
  if (stepCount >= static_cast<std::sig_atomic_t>(kMaxSteps)) return kNoStep;
  steps[stepCount] = step;
  stepCount = stepCount + 1;  // counted only once complete, for a signal arriving meanwhile
  return static_cast<std::size_t>(stepCount) - 1;
}

}  // namespace

void PushSettings(int fd, const termios& original) {
  Step step;
  step.fd = fd;
  step.isSettings = true;
  step.settings = original;
  Push(step);
}

std::size_t PushBytes(int fd, std::string_view bytes) {
  Step step;
  step.fd = fd;
  SetBytes(step, bytes);
  return Push(step);
}

void Replace(std::size_t index, std::string_view bytes) {
  // kNoStep is larger than any count, so it ends here as well.
  if (index >= static_cast<std::size_t>(stepCount)) return;
  Step& step = steps[index];
  // Emptied first, so that a signal meanwhile writes nothing rather than a mixture.
  step.length = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  SetBytes(step, bytes);
}

void SetAbnormalPrefix(int fd, std::string_view bytes) {
  abnormalPrefix.fd = -1;
  SetBytes(abnormalPrefix, bytes);
  abnormalPrefix.fd = fd;
}

void SetSignalNote(void (*note)(int signal)) { signalNote = note; }

void RunAll(bool abnormal) { Run(abnormal); }

void InstallSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  // With all four blocked during the handler, a second one cannot cut into a half-finished undo.
  for (int sig : kSignals) sigaddset(&action.sa_mask, sig);
  for (int sig : kSignals) {
    struct sigaction previous {};
    sigaction(sig, nullptr, &previous);
    if (previous.sa_handler == SIG_IGN) continue;  // started with it ignored (nohup): keep so
    sigaction(sig, &action, nullptr);
  }
}

}  // namespace tb::terminal_restore
