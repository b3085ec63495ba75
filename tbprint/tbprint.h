#pragma once
// tbprint [--pdf OUT.pdf | --png DIR | --text] [FILE]: a captured printer stream (many jobs
// back to back, as a printer file holds them) as one PDF, PNG pages or a text preview; and
// tbprint --deliver PROGRAM TARGET | --status TARGET, the printer of pages of the station's
// programs (tbprint/delivery.h).
#include <string>
#include <vector>

#include "program/program.h"

namespace tb::tbprint {

extern const program::Program kProgram;

struct CommandLine {
  // A stream drawn (the text preview by default), or a printing program's work.
  enum class Work { Text, Pdf, Png, Deliver, Status } work = Work::Text;
  std::string target;        // OUT.pdf or DIR; the TARGET of --deliver and --status
  std::string input = "-";   // FILE; "-" standard input
  std::string program;       // the PROGRAM of --deliver
};

// Throws std::invalid_argument saying what is wrong with a bad command line.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// Reads FILE (standard input without one or with "-") and writes what the options ask for;
// returns 0, and raises the error of a file that cannot be read or written. --deliver gives
// 0 or the error number, as Deliver does.
int Print(const program::Context& run, const CommandLine& line);

}  // namespace tb::tbprint
