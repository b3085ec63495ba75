/*
 * Runs the day's steps in order, extraction within this process and the rest as child programs
 * through ProgramStarter, and lets the first failure decide the status.
 */
#include "station/makeday/makeday.h"

#include <string>

#include "platform/core/error.h"
#include "platform/process/process_interpreter.h"
#include "station/extract/extract.h"

namespace tb::station {

std::optional<int> SearchPathStarter::Start(std::string_view program, std::string_view day) {
  std::optional<std::filesystem::path> path = FindProgram(program, searchPath_);
  if (!path) return std::nullopt;
  return RunChildProgram(station_, *path, {std::string(day)});
}

int MakeDay(const dos::Drives& drives, std::string_view day, ProgramStarter& programs,
            std::ostream& messages) {
  try {
    // Only Error becomes a message and a status; other exceptions leave MakeDay.
    ExtractDay(drives, day);
  } catch (const Error& e) {
    messages << "MAKEDAY: " << e.what() << "\r\n" << std::flush;
    return e.number();
  }
  for (std::string_view program : {"LISTBLD", "PICKPRT"}) {
    std::optional<int> status = programs.Start(program, day);
    if (!status) {
      messages << "MAKEDAY: " << program << " not found\r\n" << std::flush;
      return 1;
    }
    // A child's failing status is passed on without a message from here.
    if (*status != 0) return *status;
  }
  return 0;
}

}  // namespace tb::station
