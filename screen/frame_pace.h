#pragma once
// At most one frame a 30th of a second: a screen that changes faster than anyone can read,
// as the reception's under a flood of bytes, is brought to the terminal only that often.
#include <chrono>
#include <optional>

namespace tb {

class FramePace {
 public:
  using Moment = std::chrono::steady_clock::time_point;
  static constexpr std::chrono::milliseconds kFrame{1000 / 30};

  // Whether a frame may be drawn at `now`; if so, it counts as drawn.
  bool Take(Moment now) {
    if (drawn_ && now - *drawn_ < kFrame) return false;
    drawn_ = now;
    return true;
  }
  // Milliseconds until the next frame may be drawn (0: now).
  int MsLeft(Moment now) const {
    if (!drawn_ || now - *drawn_ >= kFrame) return 0;
    return static_cast<int>(
        std::chrono::ceil<std::chrono::milliseconds>(kFrame - (now - *drawn_)).count());
  }

 private:
  std::optional<Moment> drawn_;
};

}  // namespace tb
