#include "asruncsv/run_asruncsv.h"

#include <ostream>

#include "asrun/asrun_log.h"
#include "asruncsv/asrun_csv.h"
#include "platform/core/error.h"
#include "standard_options/standard_options.h"

namespace tb::asruncsv {

namespace {

constexpr const char* kUsage =
    "usage: ASRUNCSV [FILE...]\n"
    "Writes every record of the as-run logs named (B:ASRUN.LOG when none) as CSV on standard\n"
    "output; -- before a file whose name starts with -.\n"
    "  --help     show this usage and end\n"
    "  --version  show the version and end\n";

}  // namespace

int RunAsRunCsv(const dos::Drives& drives, const std::vector<std::string>& args, std::ostream& out,
                std::ostream& err) {
  const options::Program program{"ASRUNCSV", kUsage};
  if (auto end = options::AnswerStandardOptions(program, args, out, err)) return *end;
  std::vector<std::string> files;
  bool optionsEnded = false;
  for (const std::string& arg : args) {
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
      return options::UsageError(program, "unknown option " + arg, err);
    } else {
      files.push_back(arg);
    }
  }
  try {
    std::string csv = HeaderRow();
    if (files.empty()) csv += LogRows(asrun::ReadLog(asrun::MachineLog(drives)));
    for (const std::string& file : files) {
      csv += LogRows(asrun::ReadLog(asrun::LogAt(drives, file)));
    }
    out << csv << std::flush;
    if (!out) throw Error(tb::err::DeviceIoError, "standard output");
    return 0;
  } catch (const Error& e) {
    err << "ASRUNCSV: " << e.what() << "\n";
    return 2;
  }
}

}  // namespace tb::asruncsv
