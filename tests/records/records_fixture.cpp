#include "tests/records/records_fixture.h"

#include "platform/program_end.h"
#include "records/play_counts.h"

namespace tb::testing {

std::string CountFile(std::initializer_list<std::pair<int, int>> counts) {
  PlayCounts table;
  for (auto [cassette, count] : counts) table.Set(cassette, count);
  return PlayCountFileText(table);
}

int TaskRun::ExitStatus(void (*task)(App&)) {
  try {
    task(station.app);
  } catch (const ProgramEnd& end) {
    return end.status;
  }
  return -1;
}

}  // namespace tb::testing
