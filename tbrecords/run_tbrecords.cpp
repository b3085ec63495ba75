/*
 * Takes one command word and runs it against the station's records. ParseCommand lets through only
 * the known words, and RunCommandAt dispatches them. All but reindex run under the records lock,
 * and an interrupted save is finished before the records are read. Check does that step itself,
 * because it reports a journal that cannot be used as a problem, where the other commands let the
 * error end the run.
 */
#include "tbrecords/run_tbrecords.h"

#include <ostream>
#include <stdexcept>

#include "numbers/counted.h"
#include "platform/core/damaged_file.h"
#include "platform/core/explained_error.h"
#include "play_counts/records_change.h"
#include "play_counts/records_lock.h"
#include "tbrecords/count_waiting.h"
#include "tbrecords/history_commands.h"
#include "tbrecords/records_check.h"
#include "tbrecords/records_check_told.h"
#include "tbrecords/records_list.h"
#include "tbrecords/restore_counts.h"

namespace tb::records_tool {

namespace {

// The commands here and the words ParseCommand takes must be kept in step by hand.
constexpr const char* kUsage =
    "usage: tbrecords check | list | count | restore-counts | prune | reindex\n"
    "The station's records, in the station directory:\n"
    "  check           says whether cassette.rpt, cassette.bak, the as-run archive, its\n"
    "                  ledger and the day archive's files and chain are whole (status 0),\n"
    "                  or what is wrong (status 1)\n"
    "  list            lists the archived as-run logs: date, log, plays, when counted\n"
    "  count           counts the logs whose plays wait (printed while cassette.rpt could\n"
    "                  not be used)\n"
    "  restore-counts  puts cassette.bak back as cassette.rpt, after asking\n"
    "  prune           removes the days older than TB_KEEP_DAYS from the day archive\n"
    "  reindex         rebuilds the day archive's index (history.sqlite) from its files\n"
    "  --help          show this usage and end\n"
    "  --version       show the version and end\n";

// A save that a crash interrupted is finished first, as tbutil would.
void FinishInterrupted(const program::Context& run) {
  if (FinishInterruptedChange(run.settings)) {
    run.out << "An interrupted save was finished from " << kJournalFile << ".\n";
  }
}

int Check(const program::Context& run) {
  std::string journal;
  try {
    // Only these two kinds of error become a problem; any other ends the check.
    FinishInterrupted(run);
  } catch (const DamagedFile& e) {
    journal = Reason(e);
  } catch (const ExplainedError& e) {
    journal = Reason(e);
  }
  // Runs even when the journal failed, so the report covers the rest as well.
  CheckReport report = CheckRecords(run.settings);
  AddHistoryCheck(run.settings, report);
  if (!journal.empty()) {
    // Put first, so it is also the problem that the alert's short text names.
    report.problems.insert(report.problems.begin(),
                           journal + " (the change it holds was not made; see docs/records.md)");
  }
  TellOfRecordsCheck(run.settings, report);
  std::ostream& out = run.out;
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

// The extern declaration in the header gives this const object external linkage, which main needs.
const program::Program kProgram{.text = {"tbrecords", kUsage}, .logged = true};

std::string ParseCommand(const program::Args& args) {
  if (args.size() != 1) throw std::invalid_argument("one command is needed");
  const std::string& command = args[0];
  // A word added here needs its own branch in RunCommandAt, where whatever is left over runs
  // restore-counts.
  if (command != "check" && command != "list" && command != "count" &&
      command != "restore-counts" && command != "prune" && command != "reindex") {
    throw std::invalid_argument("unknown command " + command);
  }
  return command;
}

int RunCommand(const program::Context& run, const std::string& command) {
  // The clock matters to list, prune and restore-counts, which take the present time from it.
  SystemClock clock;
  return RunCommandAt(run, command, clock);
}

int RunCommandAt(const program::Context& run, const std::string& command, Clock& clock) {
  // The index is the day archive's alone, and holds up none of the records.
  if (command == "reindex") return ReindexHistory(run.settings, run.out);
  // One program at a time reads or changes the records.
  RecordsLock lock(run.settings, run.name, [&](const std::string& line) {
    run.err << run.name << ": " << line << "\n" << std::flush;
  });
  // Comes before FinishInterrupted, whose error would otherwise escape before Check could report
  // it. The lock above is held until return, so restore-counts also asks its question under it.
  if (command == "check") return Check(run);
  FinishInterrupted(run);
  if (command == "list") {
    run.out << ListText(run.settings.archive) << KeptDaysText(run.settings, clock.Now());
    return 0;
  }
  if (command == "count") return CountWaiting(run.settings, run.out);
  if (command == "prune") return PruneHistory(run.settings, clock.Now(), run.out);
  return RestoreCounts(run.settings, clock.Now(), run.in, run.out);
}

}  // namespace tb::records_tool
