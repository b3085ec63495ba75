#pragma once
// tbprint [--pdf OUT.pdf | --png DIR | --text] [FILE]: a captured printer stream (many jobs
// back to back, as a printer file holds them) as one PDF, PNG pages or a text preview; and
// tbprint --deliver PROGRAM TARGET | --status TARGET, the printer of pages of the station's
// programs (tbprint/delivery.h).
#include <iosfwd>
#include <string>
#include <vector>

namespace tb::tbprint {

// Reads FILE (standard input without one or with "-") and writes what the options ask for;
// returns the exit status: 0 done, 1 a failure (told on `err`), 2 a wrong command line
// (--deliver: 0 or the error number, as Deliver gives it).
int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace tb::tbprint
