#pragma once
// A PICKPRT run against fake devices in a scratch station directory, and the playlist files
// and printed pages that tests compare against, built by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pickprt/pickprt.h"
#include "platform/core/error.h"
#include "platform/core/program_end.h"
#include "platform/terminal/console.h"
#include "tests/support/fakes.h"

namespace tb::testing {

// Playlist records as LISTBLD writes them.
inline std::string Record(std::uint8_t kind, std::uint8_t hours, std::uint8_t minutes) {
  std::string r(64, '\xFF');
  r[0] = static_cast<char>(kind);
  r.replace(1, 8, "1       ");
  r[12] = 0;
  r[13] = 0;
  r[14] = static_cast<char>(minutes);
  r[15] = static_cast<char>(hours);
  return r;
}
inline std::string EventAt(std::uint8_t hours, std::uint8_t minutes) {
  std::string r = Record(0x11, hours, minutes);
  r.replace(24, 16, "NEWS AT NOON    ");
  r[48] = 0;
  return r;
}
// A cart record; `id` is the 8 bytes 16-23 (padded with blanks).
inline std::string CartAt(const std::string& id, std::uint8_t hours, std::uint8_t minutes) {
  std::string r = Record(0x00, hours, minutes);
  r.replace(16, 8, (id + "        ").substr(0, 8));
  r[48] = 1;
  return r;
}
inline std::string Cart(const std::string& id) {
  std::string r = CartAt(id, 0xFF, 0xFF);
  r.replace(12, 4, "\xFF\xFF\xFF\xFF");
  return r;
}
inline std::string Carts(const std::vector<std::string>& ids) {
  std::string bytes;
  for (const std::string& id : ids) bytes += Cart(id);
  return bytes;
}

// One section of a page: the given lines, each padded to 80 characters, then blank lines up
// to 21.
inline std::string Section(std::vector<std::string> lines) {
  lines.resize(21);
  std::string out;
  for (std::string& line : lines) out += line + std::string(80 - line.size(), ' ') + "\r\n";
  return out;
}
inline std::string Page(const std::string& heading, const std::vector<std::string>& pull,
                        const std::vector<std::string>& play, bool prefixKey) {
  std::string page = "\r\n\r\n" + heading + "\r\n\r\nPull Order\r\n\r\n" + Section(pull) +
                     "\r\nPlay Order\r\n\r\n" + Section(play);
  if (prefixKey) page += "\r\nPrefix key:  - in preceding list,  + in next list,  \xF1 in both.\r\n";
  return page + "\f";
}

// The screen's 25 rows.
inline std::vector<std::string> Screen(const Console& console) {
  std::vector<std::string> rows;
  for (int row = 1; row <= kRows; ++row) rows.push_back(console.RowText(row));
  return rows;
}
// 25 blank rows with the given texts written at (row, col).
struct Placed {
  int row, col;
  std::string text;
};
inline std::vector<std::string> ScreenOf(const std::vector<Placed>& texts) {
  std::vector<std::string> rows(kRows, std::string(kCols, ' '));
  for (const Placed& t : texts) rows[t.row - 1].replace(t.col - 1, t.text.size(), t.text);
  return rows;
}

// Keys handed out in order, with the screen as it stood at each wait for a key.
class WatchingKeyboard : public ScriptedKeyboard {
 public:
  WatchingKeyboard(const Console& console, std::initializer_list<Key> keys = {})
      : ScriptedKeyboard(keys), console_(console) {}
  std::vector<std::vector<std::string>> screens;
  Key Wait() override {
    screens.push_back(Screen(console_));
    return ScriptedKeyboard::Wait();
  }

 private:
  const Console& console_;
};

class PickprtTest : public ::testing::Test {
 protected:
  StationDir station;
  const dos::Drives drives = station.Drives();
  Console console;
  ScriptedKeyboard keyboard;
  FakeClock clock;
  MemoryPrinter printer;

  void Run(const std::vector<std::string>& args = {"MON"}) { RunWith(keyboard, args); }
  void RunWith(Keyboard& keys, const std::vector<std::string>& args = {"MON"}) {
    auto channel = printer.Open();
    pickprt::Devices devices{console, keys, clock, printer, *channel, drives};
    pickprt::RunPickprt("/opt/tb/bin/PICKPRT", args, devices);
    channel->Close();
  }
  // The exit status a run ends with: 0 when it returns, else ProgramEnd's.
  int RunStatus(const std::vector<std::string>& args = {"MON"}) {
    try {
      Run(args);
    } catch (const ProgramEnd& end) {
      return end.Status();
    }
    return 0;
  }
  bool ScreenHas(const std::string& text) const {
    for (int row = 1; row <= kRows; ++row) {
      if (console.RowText(row).find(text) != std::string::npos) return true;
    }
    return false;
  }
  std::string Row(int row) const { return console.RowText(row); }
};

}  // namespace tb::testing
