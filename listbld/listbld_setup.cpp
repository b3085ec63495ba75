/*
 * Reads the setup's values and gives them back as lines in one order: three start times, column,
 * row. The lines carry no names, so a change of order in one function needs the same in the other.
 */
#include "listbld/listbld_setup.h"

#include "common/setup_file.h"

namespace tb::listbld {

ListbldSetup ReadListbldSetup(const dos::Drives& drives, const std::string& setupFileName) {
  ListbldSetup setup;
  const std::optional<std::string> contents = common::ReadSetupFile(drives, setupFileName);
  if (!contents) return setup;
  common::SetupFileReader reader(*contents);
  for (std::string& time : setup.startTimes) time = reader.ReadText(6);
  setup.at.col = reader.ReadNumber();
  setup.at.row = reader.ReadNumber();
  return setup;
}

std::vector<std::string> SetupLines(const ListbldSetup& setup) {
  return {setup.startTimes[0], setup.startTimes[1], setup.startTimes[2],
          std::to_string(setup.at.col), std::to_string(setup.at.row)};
}

}  // namespace tb::listbld
