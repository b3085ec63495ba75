#pragma once
// One run of ASRUNCSV [FILE...]: the as-run logs named (B:ASRUN.LOG when none) as CSV on
// standard output, one header row and then every record of each log in turn. All logs are read
// before anything is written, so a log that cannot be read leaves the output empty.
#include <string>
#include <vector>

#include "program/program.h"

namespace tb::asruncsv {

extern const program::Program kProgram;

// The files named; "--" ends the options, and any other word starting with "-" is refused
// (std::invalid_argument).
std::vector<std::string> ParseFiles(const program::Args& args);

// Writes the CSV on the context's output and returns 0; a log that cannot be read, or output
// that cannot be written, raises its error.
int WriteCsv(const program::Context& run, const std::vector<std::string>& files);

}  // namespace tb::asruncsv
