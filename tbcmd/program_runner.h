#pragma once
// The programs a script names, found beside tbcmd's binary, then on the search path (PATH),
// and run there.
#include <string>

#include "tbcmd/interpreter.h"

namespace tb::cmd {

class SearchPathRunner : public ProgramRunner {
 public:
  // The programs start in the station directory of `drives`, where the redirections lie too.
  SearchPathRunner(std::ostream& console, dos::Drives drives, std::string searchPath)
      : console_(console), drives_(std::move(drives)), searchPath_(std::move(searchPath)) {}
  bool Run(std::string_view name, const std::vector<std::string>& args,
           const Redirection& output) override;
  int LastStatus() const override { return status_; }

 private:
  std::ostream& console_;
  dos::Drives drives_;
  std::string searchPath_;
  int status_ = 0;
};

}  // namespace tb::cmd
