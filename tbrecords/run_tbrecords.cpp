#include "tbrecords/run_tbrecords.h"

#include <istream>
#include <ostream>

#include "platform/core/error.h"
#include "play_counts/records_change.h"
#include "standard_options/standard_options.h"
#include "station_log/station_log.h"
#include "tbrecords/records_check.h"
#include "tbrecords/records_list.h"
#include "tbrecords/restore_counts.h"

namespace tb::records_tool {

namespace {

constexpr const char* kUsage =
    "usage: tbrecords check | list | restore-counts\n"
    "The station's records, in the station directory:\n"
    "  check           says whether cassette.rpt, cassette.bak, the as-run archive and its\n"
    "                  ledger are whole (status 0), or what is wrong (status 1)\n"
    "  list            lists the archived as-run logs: date, log, plays, when counted\n"
    "  restore-counts  puts cassette.bak back as cassette.rpt, after asking\n"
    "  --help          show this usage and end\n"
    "  --version       show the version and end\n";

int Check(const Settings& settings, std::ostream& out) {
  CheckReport report = CheckRecords(settings);
  for (const std::string& fact : report.facts) out << fact << "\n";
  for (const std::string& problem : report.problems) out << "NOT WHOLE: " << problem << "\n";
  if (report.problems.empty()) {
    out << "The records are whole.\n";
    return 0;
  }
  out << report.problems.size() << (report.problems.size() == 1 ? " problem" : " problems")
      << " found.\n";
  return 1;
}

// One command, known good.
int Run(const Settings& settings, const std::string& command, std::istream& in, std::ostream& out,
        std::ostream& err) {
  try {
    // A save that a crash interrupted is finished first, as tbutil would.
    if (FinishInterruptedChange(settings.drives)) {
      out << "An interrupted save was finished from " << kJournalFile << ".\n";
    }
    if (command == "check") return Check(settings, out);
    if (command == "list") {
      out << ListText(settings.archive);
      return 0;
    }
    return RestoreCounts(settings, in, out);
  } catch (const Error& e) {
    err << "tbrecords: " << e.what() << "\n";
    return 2;
  }
}

}  // namespace

int RunTbrecords(const Settings& settings, const std::vector<std::string>& args, std::istream& in,
                 std::ostream& out, std::ostream& err) {
  const options::Program program{"tbrecords", kUsage};
  if (auto end = options::AnswerStandardOptions(program, args, out, err)) return *end;
  if (args.size() != 1) return options::UsageError(program, "one command is needed", err);
  const std::string& command = args[0];
  if (command != "check" && command != "list" && command != "restore-counts") {
    return options::UsageError(program, "unknown command " + command, err);
  }
  station_log::Start(program.name, settings.log, command);
  return station_log::End(Run(settings, command, in, out, err));
}

}  // namespace tb::records_tool
