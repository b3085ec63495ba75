#pragma once
// The play counts as tbutil's tasks load them, under the error trap setting.
#include "play_counts/play_counts.h"
#include "task_kit/app.h"

namespace tb {

// Loads the counts under the missing-file trap, after finishing a save that a crash
// interrupted: a missing cassette.rpt is created with zeros and read. A damaged cassette.rpt
// (or journal) installs the general trap and raises its DamagedFile, so the error window
// names it and nothing is rewritten; any other error ends the program without a message and
// with the screen as it is. Afterwards no trap is installed.
PlayCounts LoadPlayCounts(App& app);

}  // namespace tb
