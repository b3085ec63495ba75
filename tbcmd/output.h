#pragma once
// Where one command's messages go: the terminal, NUL, or a file named after ">" or ">>".
#include <ostream>
#include <string>
#include <string_view>

#include "platform/core/drives.h"

namespace tb::cmd {

struct Redirection {
  std::string target;  // empty: the terminal
  bool append = false;
  bool IsNul() const;
};

class Output {
 public:
  // A file target is created (or emptied, for ">") at once, as DOS does, even if nothing is
  // written to it; raises the file's error when it cannot be.
  Output(std::ostream& console, const dos::Drives& drives, const Redirection& to);
  // One message line, ended by CR LF.
  void Line(std::string_view text);
  const Redirection& Target() const { return to_; }

  // The command failed with this PC error number: it goes on as DOS does, but the script
  // then ends with a failure status.
  void Failed(int number);
  int Failure() const { return failure_; }

 private:
  std::ostream& console_;
  const dos::Drives& drives_;
  Redirection to_;
  int failure_ = 0;
};

}  // namespace tb::cmd
