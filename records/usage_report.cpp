#include "records/usage_report.h"

#include "asrun/asrun_listing.h"
#include "asrun/usage_listing.h"
#include "platform/files/dos_files.h"
#include "play_counts/records_change.h"
#include "printout/closing_form_feed.h"
#include "printout/printer_ready.h"
#include "records/print_task_screens.h"
#include "task_kit/alarm.h"
#include "task_kit/check_password.h"
#include "task_kit/panel.h"
#include "task_kit/read_yes_no.h"

namespace tb {

namespace {

constexpr PrintMenu kMenu{25, 60, "-Print the TapeBank Usage Report.", ""};

void Message(Console& console, int foreground, std::string_view text) {
  BluePanel(console);
  RedWindowText(console, foreground, text);
}

}  // namespace

void UsageReportPrintout(App& app) {
  app.trap = ErrorTrap::General;
  RequirePrinterReady(app.dev.printer);
  CheckPassword(app);
  if (!ChoosePrint(app, kMenu) || !ReadyToPrint(app)) return;

  Console& console = app.dev.console;
  Message(console, 15, "Printing the USAGE REPORT...");
  FinishInterruptedChange(app.settings.drives);  // a usage block may be waiting in it
  PrintUsageReport(app.dev.printer, app.dev.clock, app.settings.drives);
  SendClosingFormFeed(app.dev.printer);
  Alarm(app.dev.speaker);

  Message(console, 14, "Delete the file? (Y/N)");
  if (ReadYesNo(app)) dos::Remove(app.settings.drives, kUsageReportFile);
  EndProgram(app);
}

}  // namespace tb
