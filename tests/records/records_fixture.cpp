/*
 * Builds play-count files through the program's own text writer and runs a task from the main menu
 * or directly, turning its end into a value to compare.
 */
#include "tests/records/records_fixture.h"

#include "platform/core/program_end.h"
#include "play_counts/play_counts.h"
#include "shell/main_menu.h"

namespace tb::testing {

std::string CountFile(std::initializer_list<std::pair<int, int>> counts) {
  PlayCounts table;
  for (auto [cassette, count] : counts) table.Set(cassette, count);
  return PlayCountFileText(table);
}

std::string TaskRun::FromMainMenu(int entry, void (*task)(App&), const std::string& keys) {
  TaskTable tasks;
  // Entries count from 1, the table from 0.
  tasks[static_cast<std::size_t>(entry - 1)] = task;
  station.keyboard.Type(keys);
  try {
    StartTbutil(station.app, tasks);
  } catch (const InputEnded&) {
  }
  return station.console.RowText(11);
}

int TaskRun::ExitStatus(void (*task)(App&)) {
  // Error and InputEnded pass through to the test.
  try {
    task(station.app);
  } catch (const ProgramEnd& end) {
    return end.Status();
  }
  return -1;
}

}  // namespace tb::testing
