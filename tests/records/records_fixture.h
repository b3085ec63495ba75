#pragma once
// The records tasks' tests: as-run records built field by field (times and dates as the BCD
// bytes stored), play-count files, and a task run on the fake station.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "records/asrun_record.h"
#include "tests/support/fake_app.h"

namespace tb::testing {

struct PlayFields {
  std::uint8_t kind = 0x00;
  std::array<std::uint8_t, 3> scheduled{0x00, 0x00, 0x08};  // seconds, minutes, hours
  std::array<std::uint8_t, 3> actual{0x12, 0x00, 0x08};
  std::string title = "NEWS OPEN";                           // padded to 16
  std::array<std::uint8_t, 4> duration{0x00, 0x30, 0x00, 0x00};  // frames, s, min, h
  std::string cassette = "1234";                              // padded to 8
  std::uint8_t vtr = 2;
  std::uint8_t error1 = 0xFF, error2 = 0xFF;
  std::array<std::uint8_t, 3> date{0xFF, 0xFF, 0xFF};        // day, month, year
};

asrun::Record Play(const PlayFields& fields);
asrun::Record Play(const std::string& cassette, std::uint8_t vtr = 1);
asrun::Record DateRecord(std::uint8_t month, std::uint8_t day, std::uint8_t year);
std::string LogBytes(const std::vector<asrun::Record>& records);

// The play-count file holding these counts (cassette, count).
std::string CountFile(std::initializer_list<std::pair<int, int>> counts);

// A task run on the fake station in a scratch directory.
struct TaskRun {
  // The program's exit status, or -1 when the task came back to the main menu.
  int ExitStatus(void (*task)(App&));

  StationDir dir;
  FakeStation station;
};

// The printer lines joined with CR LF, each line ended.
std::string PrinterLines(const std::vector<std::string>& lines);

}  // namespace tb::testing
