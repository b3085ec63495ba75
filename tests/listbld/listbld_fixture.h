#pragma once
// A LISTBLD run against the memory screen and scripted keys in a scratch station directory,
// and playlist records built by hand, byte by byte, for whole-file comparisons.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "listbld/listbld.h"
#include "platform/core/program_end.h"
#include "platform/terminal/console.h"
#include "tests/support/fakes.h"

namespace tb::testing {

// Hands out scripted keys and keeps the whole screen as it stood at each wait for a key.
class WatchingKeyboard : public ScriptedKeyboard {
 public:
  explicit WatchingKeyboard(const Console& console) : console_(console) {}
  std::vector<std::vector<std::string>> screens;
  Key Wait() override {
    std::vector<std::string> rows;
    for (int row = 1; row <= kRows; ++row) rows.push_back(console_.RowText(row));
    screens.push_back(rows);
    return ScriptedKeyboard::Wait();
  }

 private:
  const Console& console_;
};

// 00h, seconds, minutes, hours.
inline std::string Time(std::uint8_t h, std::uint8_t m, std::uint8_t s) {
  return std::string{'\0', static_cast<char>(s), static_cast<char>(m), static_cast<char>(h)};
}
inline const std::string kNoTime = "\xFF\xFF\xFF\xFF";

inline std::string NumberField(int n) {
  std::string text = std::to_string(n);
  return text + std::string(8 - text.size(), ' ');
}

inline std::string Event(int n, const std::string& time, const std::string& title16,
                         const std::string& duration) {
  return "\x11" + NumberField(n) + "\xFF\xFF\xFF" + time + std::string(8, '\xFF') + title16 +
         "\xFF\xFF\xFF\xFF" + duration + (duration == kNoTime ? "\x01" : std::string(1, '\0')) +
         std::string(15, '\xFF');
}

inline std::string Cart(int n, const std::string& time, const std::string& id4) {
  return std::string(1, '\0') + NumberField(n) + "\xFF\xFF\xFF" + time + id4 + "    " +
         std::string(24, '\xFF') + "\x01" + std::string(15, '\xFF');
}

// An extract line as EXTRACT writes it: time, title, duration, first cart's time, carts.
inline std::string ExtLine(const std::string& time, const std::string& title,
                           const std::string& duration, const std::vector<std::string>& carts) {
  std::string line = time + " " + (title + std::string(16, ' ')).substr(0, 16) + " " + duration;
  if (!carts.empty()) line += " " + time;
  for (std::size_t i = 0; i < carts.size(); ++i) line += " " + carts[i];
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

inline std::string CrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Keeps one row as it stood at every flush, each change once.
class RowRecorder : public ConsoleSink {
 public:
  int row = 1;
  std::vector<std::string> shown;
  void Present(const Console& console) override {
    std::string text = console.RowText(row);
    if (shown.empty() || shown.back() != text) shown.push_back(text);
  }
  void Bell() override {}
};

// A fake clock that keeps one row as it stood at the start of every pause.
class WatchingClock : public FakeClock {
 public:
  explicit WatchingClock(const Console& console) : console_(console) {}
  int row = 23;
  std::vector<std::string> shown;
  void Pause(int ms, KeyWait* keyboard) override {
    shown.push_back(console_.RowText(row));
    FakeClock::Pause(ms, keyboard);
  }

 private:
  const Console& console_;
};

class ListbldTest : public ::testing::Test {
 protected:
  StationDir station;
  RowRecorder flushed;
  Console console{&flushed};
  WatchingKeyboard keyboard{console};
  WatchingClock clock{console};

  // The exit status the run asks for: 0 when it returns.
  int Run(const std::vector<std::string>& args = {"MON"}) {
    const dos::Drives drives = station.Drives();
    listbld::Devices dev{console, keyboard, clock, drives};
    try {
      listbld::RunListbld("/opt/tb/bin/LISTBLD", args, dev);
    } catch (const ProgramEnd& end) {
      return end.Status();
    }
    return 0;
  }
  std::string Row(int row) const { return console.RowText(row); }
};

}  // namespace tb::testing
