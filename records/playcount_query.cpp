#include "records/playcount_query.h"

#include <optional>
#include <string>

#include "numbers/number_form.h"
#include "numbers/numeric_value.h"
#include "platform/core/ascii_case.h"
#include "history/station_history.h"
#include "play_counts/play_counts.h"
#include "play_counts/counts_hash.h"
#include "play_counts/record_files.h"
#include "records/load_play_counts.h"
#include "records/lock_records.h"
#include "screen/menurtns.h"
#include "task_kit/check_password.h"
#include "task_kit/panel.h"
#include "task_kit/read_yes_no.h"

namespace tb {

namespace {

bool IsEnd(const std::string& entry) { return UpperAscii(entry) == "END"; }

// The cassette number typed at the prompt; END (any case) leaves the task. Anything that is
// not 1000 to 9999 is asked for again.
std::optional<int> AskCassette(App& app) {
  Console& console = app.dev.console;
  for (;;) {
    BluePanel(console);
    console.SetColor(15, 1);
    console.WriteAt(10, 12, "Enter CS#...or type END to Quit: ? ");
    console.ShowCursor(true);
    std::string entry = ReadLine(app.dev.keyboard, console);
    console.ShowCursor(false);
    if (IsEnd(entry)) return std::nullopt;
    double value = NumericValue(entry);
    if (value >= kFirstCassette && value <= kLastCassette) return static_cast<int>(RoundHalfEven(value));
  }
}

// "C" or "c" resets the count (true), Enter leaves it (false).
bool ResetChosen(App& app) {
  Console& console = app.dev.console;
  console.WriteAt(16, 10, "If you wish to reset the number of plays for this cassette,");
  console.WriteAt(17, 10, "press C ...or press ENTER to return to the Main Menu.");
  for (;;) {
    console.Flush();
    const Key key = app.dev.keyboard.Wait();
    if (key.Upper() == 'C') return true;
    if (key == keys::Enter) return false;
  }
}

PlayCounts LoadLocked(App& app) {
  RecordsLock lock = LockRecords(app);
  return LoadPlayCounts(app);
}

}  // namespace

void PlayCountQuery(App& app) {
  CheckPassword(app);
  Console& console = app.dev.console;
  BluePanel(console);
  console.SetColor(15, 1);
  CenterText(console, " Reading the CASSETTE USAGE REPORT... ", 10, 0);
  CenterText(console, "Please wait...", 12, 0);
  console.Flush();
  PlayCounts counts = LoadLocked(app);

  for (;;) {
    std::optional<int> cassette = AskCassette(app);
    if (!cassette) return;
    console.WriteAt(12, 12, "CS#" + NumberForm(*cassette) + "has played" +
                                NumberForm(counts.Get(*cassette)) + "times.");
    console.WriteAt(14, 12, "Check another? (Y/N)");
    if (ReadYesNo(app)) continue;
    if (!ResetChosen(app)) return;
    CenterText(console, "Rewriting the CASSETTE USAGE REPORT...please wait...", 20, 0);
    console.Flush();
    // Read again under the lock: plays counted since the query are kept.
    RecordsLock lock = LockRecords(app);
    counts = LoadPlayCounts(app);
    const int was = counts.Get(*cassette);
    counts.Set(*cassette, 0);
    // A record file that is no file is named in the error window; the save itself runs
    // untrapped.
    app.trap = ErrorTrap::General;
    RequireRecordFiles(app.settings);
    app.trap = ErrorTrap::None;
    SavePlayCounts(app.settings, counts);
    history::RecordChange(app.settings, app.dev.clock.Now(),
                          "play count of cassette " + std::to_string(*cassette) + " (entry C)",
                          std::to_string(was), "0");
  }
}

}  // namespace tb
