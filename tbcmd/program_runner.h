#pragma once
// The programs a script names, found beside tbcmd's binary, then on PATH, and run there.
#include "tbcmd/interpreter.h"

namespace tb::cmd {

class SearchPathRunner : public ProgramRunner {
 public:
  explicit SearchPathRunner(std::ostream& console) : console_(console) {}
  bool Run(std::string_view name, const std::vector<std::string>& args,
           const Redirection& output) override;
  int LastStatus() const override { return status_; }

 private:
  std::ostream& console_;
  int status_ = 0;
};

}  // namespace tb::cmd
