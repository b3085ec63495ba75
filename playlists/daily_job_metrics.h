#pragma once
// The daily job's results in the metrics (TB_METRICS), after every run, entry M's or an
// unattended one: when it ended and its status, the last success, and what a success
// received and built.
#include <string>

#include "playlists/pipeline_scripts.h"
#include "task_kit/app.h"

namespace tb {

// `status`: 0 done, else the program's exit status the run ends with.
void NoteDailyJobMetrics(App& app, const std::string& day, int status, PullLists mode);

}  // namespace tb
