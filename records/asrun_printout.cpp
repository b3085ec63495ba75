#include "records/asrun_printout.h"

#include "platform/dos_files.h"
#include "records/asrun_listing.h"
#include "records/asrun_log.h"
#include "records/count_plays.h"
#include "records/play_counts.h"
#include "records/print_task_screens.h"
#include "records/status_window.h"
#include "shell/printer_ready.h"

namespace tb {

namespace {

constexpr PrintMenu kMenu{15, 70, "-Print the AS-RUN Log. ", "(Insert the TapeBank disk!)"};

}  // namespace

void AsRunPrintout(App& app) {
  app.trap = ErrorTrap::General;
  RequirePrinterReady(app.dev.printer);
  app.trap = ErrorTrap::None;

  do {
    if (!ChoosePrint(app, kMenu)) return;
  } while (!ReadyToPrint(app));

  Console& console = app.dev.console;
  StatusWindow(console);
  ShowStatus(console, " Reading the CASSETTE USAGE REPORT... ");
  PlayCounts counts = LoadPlayCounts(app);

  ShowStatus(console, "  Reading the AS-RUN log...           ");
  app.trap = ErrorTrap::General;
  std::vector<asrun::Record> log = asrun::ReadAsRunLog();

  ShowStatus(console, "  Rewriting CASSETTE USAGE REPORT...  ");
  asrun::CountPlays(log, counts);
  SavePlayCounts(counts);

  ShowStatus(console, "  Now printing the AS-RUN LOG....     ");
  std::string usageBlock = asrun::PrintAsRunLog(app.dev.printer, log);
  dos::Append(kUsageReportFile, usageBlock);
  EndProgram(app);
}

}  // namespace tb
