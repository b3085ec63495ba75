#pragma once
// B:ASRUN.LOG as the as-run printout reads it: kept in the as-run archive first. Apart from
// asrun/asrun_log.h so that the programs that only read logs (RECONCILE, ASRUNCSV) do not
// link the archive and its hashing library.
#include <vector>

#include "archive/log_identity.h"
#include "platform/core/settings.h"
#include "record_layouts/asrun_record.h"

namespace tb::asrun {

struct AsRunLog {
  archive::LogIdentity id;
  std::vector<Record> records;
};

// B:ASRUN.LOG for the printout's table, kept in the as-run archive before anything else is
// done with it. Raises 53 for a missing log, 71 when drive B: is not ready, 9 for a log of
// more than 600 records (refused unread), the archive's error when the copy cannot be kept
// (61 for a full disk), then 62 for a partial last record.
AsRunLog ReadAsRunLog(const Settings& settings);

}  // namespace tb::asrun
