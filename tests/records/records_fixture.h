#pragma once
// The records tasks' tests: as-run records (tests/support/station_records.h), play-count files,
// and a task run on the fake station.
#include <initializer_list>
#include <string>
#include <utility>

#include "tests/support/fake_app.h"
#include "tests/support/station_records.h"

namespace tb::testing {

// The play-count file holding these counts (cassette, count).
std::string CountFile(std::initializer_list<std::pair<int, int>> counts);

// A task run on the fake station in a scratch directory.
struct TaskRun {
  // The program's exit status, or -1 when the task came back to the main menu.
  int ExitStatus(void (*task)(App&));
  // Picks main menu entry `entry` (1-7), which runs `task`, with the keys typed, until they run
  // out; gives row 11 then (the first line of an error window, say).
  std::string FromMainMenu(int entry, void (*task)(App&), const std::string& keys);

  StationDir dir;
  FakeStation station{dir};
};

}  // namespace tb::testing
