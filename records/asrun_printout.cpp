#include "records/asrun_printout.h"

#include <optional>

#include "archive/ledger.h"
#include "asrun/asrun_listing.h"
#include "platform/core/damaged_file.h"
#include "play_counts/counted_once.h"
#include "play_counts/kept_asrun_log.h"
#include "play_counts/play_counts.h"
#include "printout/printer_ready.h"
#include "records/load_play_counts.h"
#include "records/lock_records.h"
#include "records/print_task_screens.h"
#include "records/status_window.h"
#include "task_kit/error_window.h"

namespace tb {

namespace {

constexpr PrintMenu kAsRunMenu{15, 70, "-Print the AS-RUN Log. ", "(Insert the TapeBank disk!)"};

// Shown in place of the rewriting and printing texts for a log the ledger has counted.
constexpr std::string_view kCountedBefore = "  Counted before: no plays added...   ";
static_assert(kCountedBefore.size() == 38, "the status texts are all 38 wide");

// cassette.rpt as the printout cannot use it: damaged, or missing where counts were kept.
bool CountsRefused(const Error& e) {
  const auto* damaged = dynamic_cast<const DamagedFile*>(&e);
  return (damaged && damaged->file() == kPlayCountFile) || dynamic_cast<const MissingCounts*>(&e);
}

// The counts, or nothing when cassette.rpt is refused: then `refusal` is the window shown
// after the printout, which waits for the counting.
std::optional<PlayCounts> LoadCountsUnlessRefused(App& app, std::optional<ExplainedError>& refusal) {
  try {
    return LoadPlayCounts(app);
  } catch (const Error& e) {
    if (!CountsRefused(e)) throw;
    std::string line = ErrorLines(e).first;
    line.pop_back();  // its "!"
    refusal.emplace(e.number(), line, "Plays not counted yet. Inform Engineering.");
    return std::nullopt;
  }
}

}  // namespace

void AsRunPrintout(App& app) {
  app.trap = ErrorTrap::General;
  RequirePrinterReady(app.dev.printer);
  app.trap = ErrorTrap::None;

  do {
    if (!ChoosePrint(app, kAsRunMenu)) return;
  } while (!ReadyToPrint(app));

  Console& console = app.dev.console;
  StatusWindow(console);
  ShowStatus(console, " Reading the CASSETTE USAGE REPORT... ");
  std::optional<ExplainedError> refusal;
  asrun::AsRunLog log;
  RecordsLock lock = LockRecords(app);
  {
    std::optional<PlayCounts> counts = LoadCountsUnlessRefused(app, refusal);

    ShowStatus(console, "  Reading the AS-RUN log...           ");
    app.trap = ErrorTrap::General;
    log = asrun::ReadAsRunLog(app.settings);
    archive::Ledger ledger = archive::ReadLedger(app.settings.archive);
    const archive::LedgerEntry* entry = archive::Find(ledger, log.id.hash);
    const bool listed = entry != nullptr;
    const bool countedBefore = listed && !entry->waiting;
    if (countedBefore) ShowStatus(console, kCountedBefore);
    if (!listed) ledger.push_back(NewLedgerEntry(log, ledger, app.dev.clock.Now()));
    if (counts && AnyWaiting(ledger)) {
      ShowStatus(console, "  Rewriting CASSETTE USAGE REPORT...  ");
      CountWaitingLogs(app.settings, *counts, ledger, app.dev.clock.Now());
    } else if (!listed) {
      SaveLedger(app.settings, ledger);  // the log waits for a count file that can be used
    }
    if (!countedBefore) ShowStatus(console, "  Now printing the AS-RUN LOG....     ");
  }
  lock.LetGo();  // another program may use the records while the log prints
  const std::string usageBlock = asrun::PrintAsRunLog(app.dev.printer, log.records);
  LockAgain(app, lock);
  AddUsageBlock(app.settings, usageBlock, log.id.hash);
  if (refusal) throw *refusal;
  EndProgram(app);
}

}  // namespace tb
