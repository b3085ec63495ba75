#pragma once
// MAKEDAY: the day's playlists built and their pull lists printed in one go.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/core/drives.h"

namespace tb::station {

class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // Runs the program with the day as its only argument and returns its exit status; none
  // when there is no such program.
  virtual std::optional<int> Start(std::string_view program, std::string_view day) = 0;
};

// The programs found beside MAKEDAY's binary, then on the search path (PATH), started in the
// station directory.
class SearchPathStarter : public ProgramStarter {
 public:
  SearchPathStarter(std::filesystem::path station, std::string searchPath)
      : station_(std::move(station)), searchPath_(std::move(searchPath)) {}
  std::optional<int> Start(std::string_view program, std::string_view day) override;

 private:
  std::filesystem::path station_;
  std::string searchPath_;
};

// EXTRACT's work, then LISTBLD and PICKPRT for the day; stops at the first step that fails,
// with a line on `messages`. Returns the exit status.
int MakeDay(const dos::Drives& drives, std::string_view day, ProgramStarter& programs,
            std::ostream& messages);

}  // namespace tb::station
