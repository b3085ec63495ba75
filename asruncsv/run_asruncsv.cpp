/*
 * Reads the command line into file names, then gathers the header and the rows of each log in one
 * string. That string goes out in a single write after the last log has been read.
 */
#include "asruncsv/run_asruncsv.h"

#include <ostream>
#include <stdexcept>

#include "asrun/asrun_log.h"
#include "asruncsv/asrun_csv.h"
#include "platform/core/error.h"

namespace tb::asruncsv {

namespace {

constexpr const char* kUsage =
    "usage: ASRUNCSV [FILE...]\n"
    "Writes every record of the as-run logs named (B:ASRUN.LOG when none) as CSV on standard\n"
    "output; -- before a file whose name starts with -.\n"
    "  --help     show this usage and end\n"
    "  --version  show the version and end\n";

}  // namespace

const program::Program kProgram{.text = {"ASRUNCSV", kUsage}};

std::vector<std::string> ParseFiles(const program::Args& args) {
  std::vector<std::string> files;
  bool optionsEnded = false;
  for (const std::string& arg : args) {
    // Only the first "--" is dropped; a later one is taken as a file name. A lone "-" is a file
    // name too, as the option test asks for more than one character.
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
      throw std::invalid_argument("unknown option " + arg);
    } else {
      files.push_back(arg);
    }
  }
  return files;
}

int WriteCsv(const program::Context& run, const std::vector<std::string>& files) {
  const dos::Drives& drives = run.settings.drives;
  std::string csv = HeaderRow();
  if (files.empty()) csv += LogRows(asrun::ReadLog(asrun::MachineLog(drives)));
  for (const std::string& file : files) csv += LogRows(asrun::ReadLog(asrun::LogAt(drives, file)));
  // The flush pushes buffered text out now, so that a failed write shows in the stream's state at
  // the test below.
  run.out << csv << std::flush;
  if (!run.out) throw Error(tb::err::DeviceIoError, "standard output");
  return 0;
}

}  // namespace tb::asruncsv
