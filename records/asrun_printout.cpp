#include "records/asrun_printout.h"

#include "archive/ledger.h"
#include "asrun/asrun_listing.h"
#include "play_counts/count_plays.h"
#include "play_counts/counted_once.h"
#include "play_counts/kept_asrun_log.h"
#include "play_counts/play_counts.h"
#include "printout/printer_ready.h"
#include "records/load_play_counts.h"
#include "records/print_task_screens.h"
#include "records/status_window.h"

namespace tb {

namespace {

constexpr PrintMenu kMenu{15, 70, "-Print the AS-RUN Log. ", "(Insert the TapeBank disk!)"};

// Shown in place of the rewriting and printing texts for a log the ledger has counted.
constexpr std::string_view kCountedBefore = "  Counted before: no plays added...   ";
static_assert(kCountedBefore.size() == 38, "the status texts are all 38 wide");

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
  asrun::AsRunLog log = asrun::ReadAsRunLog(app.settings);
  archive::Ledger ledger = archive::ReadLedger(app.settings.archive);
  const archive::LedgerEntry* counted = archive::Find(ledger, log.id.hash);
  // A printout that failed after its count still owes the usage block.
  const bool usageOwed = !counted || !counted->usageAdded;

  if (counted) {
    ShowStatus(console, kCountedBefore);
  } else {
    ShowStatus(console, "  Rewriting CASSETTE USAGE REPORT...  ");
    int plays = asrun::CountPlays(log.records, counts);
    ledger = SaveCountedPlays(app.settings, counts, log.id, plays, app.dev.clock.Now(), ledger);
    ShowStatus(console, "  Now printing the AS-RUN LOG....     ");
  }
  std::string usageBlock = asrun::PrintAsRunLog(app.dev.printer, log.records);
  if (usageOwed) AddUsageBlock(app.settings, usageBlock, log.id.hash, ledger);
  EndProgram(app);
}

}  // namespace tb
