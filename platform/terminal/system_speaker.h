#pragma once
// The PC speaker on Linux: the pcspkr input device where the kernel offers it and it may be
// written, else the console's tone ioctl on a virtual console, else the terminal bell once
// per Play with the tones' full length waited out.
#include <functional>

#include "platform/core/unique_fd.h"
#include "platform/terminal/speaker.h"

namespace tb {

class SystemSpeaker : public Speaker {
 public:
  // `bell` rings the terminal's bell; `ttyFd` is the terminal, for the console's tone ioctl.
  SystemSpeaker(std::function<void()> bell, int ttyFd);
  SystemSpeaker(const SystemSpeaker&) = delete;
  SystemSpeaker& operator=(const SystemSpeaker&) = delete;

  void Play(std::span<const Tone> tones) override;
  void Bell() override { bell_(); }

 private:
  // Looks for a tone device once, at the first Play.
  void FindDevice();
  void Sound(int hz);

  std::function<void()> bell_;
  int ttyFd_;
  bool searched_ = false;
  UniqueFd inputFd_;    // pcspkr event device
  int consoleFd_ = -1;  // virtual console taking KIOCSOUND
};

}  // namespace tb
