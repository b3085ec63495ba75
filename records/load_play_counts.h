#pragma once
// The play counts as tbutil's tasks load them, under the error trap setting.
#include "play_counts/play_counts.h"
#include "task_kit/app.h"

namespace tb {

// Loads the counts under the missing-file trap, after finishing a save that a crash
// interrupted: a missing cassette.rpt is created with zeros and read at the station's first
// start, and refused (MissingCounts) where counts were kept before. A damaged cassette.rpt
// (or journal), a refused one, or a record file that is no file installs the general trap and
// raises its error, so the error window names it and nothing is rewritten; any other error
// ends the program without a message and with the screen as it is. Afterwards no trap is
// installed. The caller holds the records' lock.
PlayCounts LoadPlayCounts(App& app);

}  // namespace tb
