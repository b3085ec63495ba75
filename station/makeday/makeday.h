#pragma once
// MAKEDAY: the day's playlists built and their pull lists printed in one go.
#include <optional>
#include <ostream>
#include <string_view>

namespace tb::station {

class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // Runs the program with the day as its only argument and returns its exit status; none
  // when there is no such program.
  virtual std::optional<int> Start(std::string_view program, std::string_view day) = 0;
};

// The programs found beside MAKEDAY's binary, then on PATH.
class SearchPathStarter : public ProgramStarter {
 public:
  std::optional<int> Start(std::string_view program, std::string_view day) override;
};

// EXTRACT's work, then LISTBLD and PICKPRT for the day; stops at the first step that fails,
// with a line on `messages`. Returns the exit status.
int MakeDay(std::string_view day, ProgramStarter& programs, std::ostream& messages);

}  // namespace tb::station
