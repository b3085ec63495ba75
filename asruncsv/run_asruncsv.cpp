#include "asruncsv/run_asruncsv.h"

#include <ostream>

#include "asruncsv/asrun_csv.h"
#include "platform/error.h"
#include "records/asrun_log.h"

namespace tb::asruncsv {

namespace {

constexpr const char* kUsage =
    "usage: ASRUNCSV [FILE...]\n"
    "Writes every record of the as-run logs named (B:ASRUN.LOG when none) as CSV on standard\n"
    "output.\n";

}  // namespace

int RunAsRunCsv(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::vector<std::string> files;
  bool options = true;
  for (const std::string& arg : args) {
    if (options && arg == "--") {
      options = false;
    } else if (options && (arg == "--help" || arg == "-h")) {
      out << kUsage;
      return 0;
    } else if (options && arg.size() > 1 && arg[0] == '-') {
      err << "ASRUNCSV: unknown option " << arg << "\n" << kUsage;
      return 2;
    } else {
      files.push_back(arg);
    }
  }
  try {
    std::string csv = HeaderRow();
    if (files.empty()) csv += LogRows(asrun::ReadLog(asrun::MachineLog()));
    for (const std::string& file : files) csv += LogRows(asrun::ReadLog(asrun::LogAt(file)));
    out << csv << std::flush;
    if (!out) throw Error(tb::err::DeviceIoError, "standard output");
    return 0;
  } catch (const Error& e) {
    err << "ASRUNCSV: " << e.what() << "\n";
    return 2;
  }
}

}  // namespace tb::asruncsv
