#pragma once
// One program at a time reads, replays or changes the records: each holds RECORDS.LCK in the
// station directory from its first read of them to its last write. Another waits for it, says
// once what it waits for, and gives up after the station's bound (TB_RECORDS_WAIT) with
// nothing changed.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/settings.h"
#include "platform/files/file_lock.h"

namespace tb {

inline constexpr const char* kLockFile = "RECORDS.LCK";

class RecordsLock {
 public:
  // `program` names this holder in the lock file, with its process number. `waiting` gets the
  // line to show while another holds the lock ("Waiting for the records, in use by
  // tbutil[4711] (up to 30 seconds)..."). Raises ExplainedError 70 ("The records are in use
  // by tbutil[4711]") when the wait ends first, 75 for a RECORDS.LCK that is not a file.
  RecordsLock(const Settings& settings, std::string_view program,
              const std::function<void(const std::string& line)>& waiting);

  // Lets the records go for a while (a printout, while another may use them).
  void LetGo();
  // Takes them again as the constructor does.
  void TakeAgain(const std::function<void(const std::string& line)>& waiting);

 private:
  FileLock lock_;
  unsigned seconds_;
};

}  // namespace tb
