/*
 * Runs one reconciliation from its inputs to its exit code. The playlists and the log come from
 * the station or from the day archive, ReconcileDay matches them, and the result goes in turn to
 * the CSV file, the history, the metrics and alert, and the printer if asked. Printing comes last,
 * so a printer that fails costs only the paper.
 */
#include "reconcile/run_reconcile.h"

#include <ostream>

#include "archive/log_identity.h"
#include "asrun/asrun_log.h"
#include "history/station_history.h"
#include "platform/core/error.h"
#include "platform/files/dos_files.h"
#include "platform/files/file_replacement.h"
#include "platform/files/folder.h"
#include "printout/printer_ready.h"
#include "reconcile/archived_day.h"
#include "reconcile/command_line.h"
#include "reconcile/day_reconciliation.h"
#include "reconcile/reconcile_csv.h"
#include "reconcile/reconciliation_told.h"
#include "reconcile/report.h"

namespace tb::reconcile {

namespace {

std::string Summary(const DayReconciliation& d) {
  std::string text = "RECONCILE: " + d.day + ":";
  // A blank goes before the first count and a comma before the others: "RECONCILE: MON: 12 aired,
  // 1 late".
  const char* separator = " ";
  for (Status status : kStatuses) {
    text += separator + std::to_string(d.Count(status)) + " " + std::string(StatusWord(status));
    separator = ", ";
  }
  return text;
}

struct Inputs {
  std::vector<ScheduledCart> schedule;
  std::string log;
  std::string logName;  // for messages
  std::string date;     // the air date it is kept under
  bool logArchived = false;
};

// The weekday's lists in the station directory, and the log given or the machine's, dated as
// the as-run archive dates it.
Inputs StationInputs(const dos::Drives& drives, const CommandLine& line) {
  Inputs in;
  in.schedule = ReadSchedule(drives, line.day);
  asrun::LogSource source = line.log ? asrun::LogAt(drives, *line.log) : asrun::MachineLog(drives);
  in.log = asrun::ReadLogBytes(source);
  in.logName = source.name;
  in.date = archive::LogDate(in.log, ModificationTime(source.path, source.name));
  return in;
}

// The air date's current lists and its as-run logs (or the log given) from the day archive.
Inputs ArchiveInputs(const Settings& settings, const CommandLine& line) {
  ArchivedDay day = ReadArchivedDay(settings.history, line.day);
  // Checked before the log is chosen: a log named on the command line does not make up for missing
  // playlists.
  if (day.lists == 0) {
    throw Error(err::FileNotFound, "no playlists of " + line.day + " in the day archive");
  }
  Inputs in;
  in.date = line.day;
  in.schedule = std::move(day.schedule);
  if (line.log) {
    const asrun::LogSource source = asrun::LogAt(settings.drives, *line.log);
    in.log = asrun::ReadLogBytes(source);
    in.logName = source.name;
    return in;
  }
  if (day.logs == 0) {
    throw Error(err::FileNotFound, "no as-run log of " + line.day + " in the day archive");
  }
  in.log = std::move(day.log);
  in.logName = "the as-run log of " + line.day;
  // Tells Reconcile not to hand this log back to the history it came from.
  in.logArchived = true;
  return in;
}

}  // namespace

int Reconcile(const dos::Drives& drives, const CommandLine& line, Printer& printer,
              std::ostream& out, std::ostream& err) {
  // The lookup finds no value for any name, so nothing outside the arguments sets these settings;
  // the caller's drives then replace those that were read.
  Settings settings = settings::Read([](const std::string&) { return std::nullopt; },
                                     drives.current);
  settings.drives = drives;
  return Reconcile(settings, line, printer, out, err);
}

int Reconcile(const Settings& settings, const CommandLine& line, Printer& printer,
              std::ostream& out, std::ostream& err) {
  const dos::Drives& drives = settings.drives;
  // An air date selects the day archive; without one, the day is a name in the station directory.
  Inputs in = line.airDate ? ArchiveInputs(settings, line) : StationInputs(drives, line);
  DayReconciliation d = ReconcileDay(line.day, line.tolerance, std::move(in.schedule),
                                     asrun::SplitLog(in.log, in.logName));
  if (d.otherDay) {
    err << "RECONCILE: the log is dated " << *d.otherDay << " " << d.logDate.Plain() << ", not "
        << d.day << "; compared all the same\n";
  }
  std::string csvName = line.csv.value_or("RECON-" + d.day + ".CSV");
  std::string csv = ReconciliationCsv(d.schedule, d.log, d.result);
  if (line.csv) {
    ReplaceFile(dos::InStation(drives.current, *line.csv), csv, Device::File, *line.csv);
  } else {
    dos::ReplaceAtomically(drives, csvName, csv);
  }
  // A log from the station, or one named on the command line even with an air date, is passed
  // along to be kept; one from the archive is not. The CSV text is moved away here, so it must
  // already be written.
  history::KeepReconciliation(settings, in.date, std::move(csv),
                              in.logArchived ? std::nullopt : std::optional(std::move(in.log)));
  TellOfReconciliation(settings, d, printer);
  std::string done = Summary(d) + "; " + csvName + " written";
  if (line.print) {
    // Only printing is guarded: an Error from an earlier step leaves this function. A printer that
    // is not ready and one that fails midway end alike, with the error's number as the exit code
    // and no summary on `out`.
    try {
      RequirePrinterReady(printer);
      PrintReport(printer, d);
    } catch (const Error& e) {
      err << "RECONCILE: " << e.what() << "; " << csvName
          << " was written; the report did not print\n";
      return e.number();
    }
    done += ", report printed";
  }
  out << done << "\n";
  // Exceptions give 1 even though the run itself succeeded, so a calling script can tell such a
  // day from one without them.
  return d.HasExceptions() ? 1 : 0;
}

}  // namespace tb::reconcile
