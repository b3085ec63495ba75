#pragma once
// The records' lock as tbutil's tasks take it: while another program holds it, a line under
// the task's window says for whom the task waits.
#include "play_counts/records_lock.h"
#include "task_kit/app.h"

namespace tb {

// Raises what RecordsLock raises, under the general trap, so the error window shows it; the
// task's trap is as it was once the lock is held. Every record file but cassette.rpt (whose
// load has rules of its own) is checked then: one that is not a regular file is named in the
// error window.
RecordsLock LockRecords(App& app);

// Takes a lock let go (RecordsLock::LetGo) again, as LockRecords takes it.
void LockAgain(App& app, RecordsLock& lock);

}  // namespace tb
