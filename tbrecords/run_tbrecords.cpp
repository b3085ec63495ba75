#include "tbrecords/run_tbrecords.h"

#include <ostream>
#include <stdexcept>

#include "play_counts/records_change.h"
#include "tbrecords/records_check.h"
#include "tbrecords/records_list.h"
#include "tbrecords/restore_counts.h"
#include "numbers/counted.h"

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
  out << Counted(static_cast<long long>(report.problems.size()), "problem") << " found.\n";
  return 1;
}

}  // namespace

const program::Program kProgram{.text = {"tbrecords", kUsage}, .logged = true};

std::string ParseCommand(const program::Args& args) {
  if (args.size() != 1) throw std::invalid_argument("one command is needed");
  const std::string& command = args[0];
  if (command != "check" && command != "list" && command != "restore-counts") {
    throw std::invalid_argument("unknown command " + command);
  }
  return command;
}

int RunCommand(const program::Context& run, const std::string& command) {
  // A save that a crash interrupted is finished first, as tbutil would.
  if (FinishInterruptedChange(run.settings.drives)) {
    run.out << "An interrupted save was finished from " << kJournalFile << ".\n";
  }
  if (command == "check") return Check(run.settings, run.out);
  if (command == "list") {
    run.out << ListText(run.settings.archive);
    return 0;
  }
  return RestoreCounts(run.settings, run.in, run.out);
}

}  // namespace tb::records_tool
