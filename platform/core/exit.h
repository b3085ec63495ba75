#pragma once
// Every way out of a piece of work other than returning from it: a numbered error, a
// requested end, the keyboard's input ended, a signal, a task abandoned. One root, so that a
// program's main has one trap: the exit says the status the program ends with, and whether
// the program says why on its way out.
#include <exception>
#include <string>
#include <utility>

namespace tb {

class Exit : public std::exception {
 public:
  // The exit status of a program that this exit ends.
  int Status() const { return status_; }
  // Whether the program reports it (what() on standard error, below its screen); a requested
  // end, a signal and input that ran out end quietly.
  bool Reported() const { return reported_; }
  const char* what() const noexcept override { return what_.c_str(); }

 protected:
  Exit(int status, std::string what, bool reported)
      : status_(status), what_(std::move(what)), reported_(reported) {}

 private:
  int status_;
  std::string what_;
  bool reported_;
};

// How a program ends on the exception being handled: an Exit's status, and its what() when
// it is reported; any other exception is a fault, status 1, reported with what it says. Only
// inside a catch block: the one reading of an escaped exception for every program's trap.
struct ProgramEnding {
  int status;
  bool reported;
  std::string what;
};
ProgramEnding EndingOfCurrentException();

}  // namespace tb
