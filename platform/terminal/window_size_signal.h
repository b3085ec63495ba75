#pragma once
// SIGWINCH as a descriptor: readable once the terminal's window has changed size, so that a
// program waiting for keys or for the serial line wakes up to redraw. One at a time.
namespace tb {

class WindowSizeSignal {
 public:
  WindowSizeSignal();   // catches SIGWINCH from here on
  ~WindowSizeSignal();  // and leaves it as it was
  WindowSizeSignal(const WindowSizeSignal&) = delete;
  WindowSizeSignal& operator=(const WindowSizeSignal&) = delete;

  // -1 when no pipe could be had (the size is then never looked at again).
  int Fd() const;
  // Empties the descriptor.
  void Drain();
};

}  // namespace tb
