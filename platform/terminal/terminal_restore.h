#pragma once
// Undoing what a program changed on its terminal, on every way out: the normal end, an error,
// and SIGINT, SIGTERM, SIGHUP or SIGQUIT. Each change made at start-up pushes its own undo
// step; the ends run the same list, newest first. The signal path does only async-signal-safe
// work (write the saved bytes, tcsetattr) and then lets the signal end the program.
#include <termios.h>

#include <cstddef>
#include <string_view>

namespace tb::terminal_restore {

// A step that puts back terminal settings saved before changing them.
void PushSettings(int fd, const termios& original);
// A step that writes bytes (at most 255) to the terminal; returns its number for Replace, or
// kNoStep when the list is full and the step was not kept.
inline constexpr std::size_t kNoStep = static_cast<std::size_t>(-1);
std::size_t PushBytes(int fd, std::string_view bytes);
// Changes what a bytes step writes (the undo grows as the program changes more); kNoStep,
// or a step already run, changes nothing.
void Replace(std::size_t step, std::string_view bytes);
// Bytes written first when the program ends abnormally (a signal, an error report).
void SetAbnormalPrefix(int fd, std::string_view bytes);

// Called on the signal path after the steps, with the signal's number, before the signal
// ends the program (the station log notes the end): async-signal-safe work only.
void SetSignalNote(void (*note)(int signal));

// Runs every step, newest first, and forgets them.
void RunAll(bool abnormal);

// Undoes the steps on SIGINT, SIGTERM, SIGHUP and SIGQUIT, then re-raises the signal.
void InstallSignalHandlers();

}  // namespace tb::terminal_restore
