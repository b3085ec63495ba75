#include "reconcile/run_reconcile.h"

#include <ostream>

#include "asrun/asrun_log.h"
#include "platform/core/error.h"
#include "platform/files/dos_files.h"
#include "platform/files/file_replacement.h"
#include "printout/printer_ready.h"
#include "reconcile/command_line.h"
#include "reconcile/day_reconciliation.h"
#include "reconcile/reconcile_csv.h"
#include "reconcile/report.h"

namespace tb::reconcile {

namespace {

std::string Summary(const DayReconciliation& d) {
  std::string text = "RECONCILE: " + d.day + ":";
  const char* separator = " ";
  for (Status status : kStatuses) {
    text += separator + std::to_string(d.Count(status)) + " " + std::string(StatusWord(status));
    separator = ", ";
  }
  return text;
}

}  // namespace

int Reconcile(const dos::Drives& drives, const CommandLine& line, Printer& printer,
              std::ostream& out, std::ostream& err) {
  std::vector<ScheduledCart> schedule = ReadSchedule(drives, line.day);
  asrun::LogSource source = line.log ? asrun::LogAt(drives, *line.log) : asrun::MachineLog(drives);
  DayReconciliation d =
      ReconcileDay(line.day, line.tolerance, std::move(schedule), asrun::ReadLog(source));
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
  std::string done = Summary(d) + "; " + csvName + " written";
  if (line.print) {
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
  return d.HasExceptions() ? 1 : 0;
}

}  // namespace tb::reconcile
