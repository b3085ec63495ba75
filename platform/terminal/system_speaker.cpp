/*
 * Plays tones by switching a sound on, sleeping for its length and moving to the next. The first
 * Play picks the output, and later calls keep that choice.
 */
#include "platform/terminal/system_speaker.h"

#include <fcntl.h>
#include <linux/input.h>
#include <linux/kd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace tb {

namespace {

constexpr int kPitClock = 1193180;

// Asks the device which sound events it supports; a failed query counts as no tone support.
bool HasToneBit(int fd) {
  unsigned long bits = 0;
  if (ioctl(fd, EVIOCGBIT(EV_SND, sizeof bits), &bits) < 0) return false;
  return bits & (1UL << SND_TONE);
}

UniqueFd OpenToneDevice() {
  // With the error code, a missing directory yields no entries instead of an exception.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/input", ec)) {
    if (entry.path().filename().string().rfind("event", 0) != 0) continue;
    UniqueFd fd(open(entry.path().c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.IsOpen() && HasToneBit(fd.Get())) return fd;
  }
  return UniqueFd();
}

// Ticks become microseconds: 9.1 ticks / 18.2 * 1e6 = 500000, half a second.
void Wait(double ticks) {
  std::this_thread::sleep_for(
      std::chrono::microseconds(static_cast<long long>(ticks / kTicksPerSecond * 1e6)));
}

}  // namespace

SystemSpeaker::SystemSpeaker(std::function<void()> bell, int ttyFd)
    : bell_(std::move(bell)), ttyFd_(ttyFd) {}

void SystemSpeaker::FindDevice() {
  if (searched_) return;
  searched_ = true;
  inputFd_ = OpenToneDevice();
  // A sound of 0 is a silent probe: it succeeds only where the descriptor accepts the ioctl.
  if (!inputFd_.IsOpen() && ttyFd_ >= 0 && ioctl(ttyFd_, KIOCSOUND, 0) == 0) consoleFd_ = ttyFd_;
}

void SystemSpeaker::Sound(int hz) {
  if (inputFd_.IsOpen()) {
    input_event event{};
    event.type = EV_SND;
    event.code = SND_TONE;
    event.value = hz;
    (void)!write(inputFd_.Get(), &event, sizeof event);
  } else {
    // The ioctl takes a clock divisor, not a frequency: 440 Hz gives 1193180 / 440 = 2711.
    ioctl(consoleFd_, KIOCSOUND, hz > 0 ? kPitClock / hz : 0);
  }
}

void SystemSpeaker::Play(std::span<const Tone> tones) {
  FindDevice();
  if (!inputFd_.IsOpen() && consoleFd_ < 0) {
    double total = 0;
    for (const Tone& tone : tones) total += tone.ticks;
    bell_();
    Wait(total);
    return;
  }
  for (const Tone& tone : tones) {
    Sound(tone.hz);
    Wait(tone.ticks);
  }
  // A tone sounds until replaced, so the last one must be switched off.
  Sound(0);
}

}  // namespace tb
