#pragma once
// `tbrecords check | list | restore-counts | prune`, in the station directory. Its runs are noted in
// the station log.
#include <string>

#include "platform/core/clock.h"
#include "program/program.h"

namespace tb::records_tool {

extern const program::Program kProgram;

// The one command; throws std::invalid_argument for any other command line.
std::string ParseCommand(const program::Args& args);

// Runs the command. Returns 0 done (check: all whole), 1 a problem found or the restore not
// made; a file that fails raises its error.
int RunCommand(const program::Context& run, const std::string& command);
// The same by the clock given (the system's for RunCommand).
int RunCommandAt(const program::Context& run, const std::string& command, Clock& clock);

}  // namespace tb::records_tool
