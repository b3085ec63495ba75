#pragma once
// The one clock every pause and time read goes through, so tests run without waiting.
#include <ctime>
#include <string>

namespace tb {

// What a pause listens to: a key waiting ends it early (the keyboard is one).
class KeyWait {
 public:
  virtual ~KeyWait() = default;
  // Waits up to `ms` milliseconds for a key to be waiting (or for the input to end) and says
  // whether one is; consumes nothing.
  virtual bool WaitReady(int ms) = 0;
};

struct DateTime {
  int year = 1992, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() = 0;
  // Waits `ms` milliseconds; with a keyboard, a key press ends the wait early and stays
  // unread for the next screen.
  virtual void Pause(int ms, KeyWait* keyboard) = 0;
};

// DATE$: "mm-dd-yyyy".
std::string DosDate(const DateTime& t);
// TIME$: "hh:mm:ss", 24-hour.
std::string DosTime(const DateTime& t);

// The time as a count of seconds (days since 1970-01-01 and the time of day, as the clock
// shows them): the span between two readings of one clock.
long long SecondsOf(const DateTime& t);

// A moment (seconds since 1970) as the system's time zone shows it.
DateTime LocalTime(std::time_t moment);
// The system's local time's offset from UTC at that moment, in seconds.
long UtcOffset(std::time_t moment);

// The system clock.
class SystemClock : public Clock {
 public:
  DateTime Now() override;
  void Pause(int ms, KeyWait* keyboard) override;
};

}  // namespace tb
