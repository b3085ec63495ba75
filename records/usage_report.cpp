#include "records/usage_report.h"

#include "asrun/asrun_listing.h"
#include "asrun/usage_listing.h"
#include "platform/files/dos_files.h"
#include "play_counts/records_change.h"
#include "printout/closing_form_feed.h"
#include "printout/printer_ready.h"
#include "records/lock_records.h"
#include "records/print_task_screens.h"
#include "task_kit/alarm.h"
#include "task_kit/check_password.h"
#include "task_kit/panel.h"
#include "task_kit/read_yes_no.h"

namespace tb {

namespace {

constexpr PrintMenu kUsageMenu{25, 60, "-Print the TapeBank Usage Report.", ""};

void Message(Console& console, int foreground, std::string_view text) {
  BluePanel(console);
  RedWindowText(console, foreground, text);
}

// Deletes what was printed; a usage block a printout added since stays for the next report.
void DeletePrinted(const Settings& settings, const std::string& printed) {
  const dos::Drives& drives = settings.drives;
  if (!dos::Exists(drives, kUsageReportFile)) return;
  const std::string now = dos::ReadAll(drives, kUsageReportFile);
  if (now.size() <= printed.size() || !now.starts_with(printed)) {
    dos::Remove(drives, kUsageReportFile);
    return;
  }
  RecordsChange change;
  change.Put(dos::Resolve(drives, kUsageReportFile), now.substr(printed.size()));
  change.Commit(settings);
}

}  // namespace

void UsageReportPrintout(App& app) {
  app.trap = ErrorTrap::General;
  RequirePrinterReady(app.dev.printer);
  CheckPassword(app);
  if (!ChoosePrint(app, kUsageMenu) || !ReadyToPrint(app)) return;

  Console& console = app.dev.console;
  Message(console, 15, "Printing the USAGE REPORT...");
  const dos::Drives& drives = app.settings.drives;
  std::string printed;
  {
    RecordsLock lock = LockRecords(app);
    FinishInterruptedChange(app.settings);  // a usage block may be waiting in it
    if (dos::Exists(drives, kUsageReportFile)) printed = dos::ReadAll(drives, kUsageReportFile);
    PrintUsageReport(app.dev.printer, app.dev.clock, drives);
  }
  SendClosingFormFeed(app.dev.printer);
  Alarm(app.dev.speaker);

  Message(console, 14, "Delete the file? (Y/N)");
  if (ReadYesNo(app)) {
    RecordsLock lock = LockRecords(app);
    DeletePrinted(app.settings, printed);
  }
  EndProgram(app);
}

}  // namespace tb
