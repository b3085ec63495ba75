#include "records/load_play_counts.h"

#include "platform/core/damaged_file.h"
#include "platform/core/error.h"
#include "platform/core/explained_error.h"
#include "platform/core/program_end.h"
#include "platform/files/dos_files.h"
#include "play_counts/counted_once.h"
#include "play_counts/records_change.h"

namespace tb {

PlayCounts LoadPlayCounts(App& app) {
  const dos::Drives& drives = app.settings.drives;
  app.trap = ErrorTrap::MissingFile;
  // A damaged or refused file goes to the error window; the trap ends the program for any
  // other error.
  try {
    FinishInterruptedChange(app.settings);
  } catch (const DamagedFile&) {
    app.trap = ErrorTrap::General;
    throw;
  } catch (const ExplainedError&) {
    app.trap = ErrorTrap::General;
    throw;
  } catch (const Error& e) {
    throw ProgramEnd{e.number()};
  }
  bool created = false;
  for (;;) {
    try {
      PlayCounts counts = ReadPlayCountFile(drives);
      app.trap = ErrorTrap::None;
      return counts;
    } catch (const DamagedFile&) {
      app.trap = ErrorTrap::General;
      throw;
    } catch (const Error& e) {
      // The trap creates a missing file once and reads it; everything else ends the program.
      if (e.number() != err::FileNotFound || created) throw ProgramEnd{e.number()};
    }
    app.trap = ErrorTrap::General;
    // Counts kept before are never started again from zeros.
    RequireFirstStart(app.settings);
    app.trap = ErrorTrap::MissingFile;
    try {
      // A new file, not a save: there is no earlier generation to keep.
      dos::WriteAll(drives, kPlayCountFile, PlayCountFileText(PlayCounts{}));
    } catch (const Error& e) {
      throw ProgramEnd{e.number()};
    }
    created = true;
  }
}

}  // namespace tb
