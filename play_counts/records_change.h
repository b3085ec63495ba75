#pragma once
// Several of the station's record files (cassette.rpt, cassette.bak, TB_USAGE.RPT, the
// ledger) replaced as one. The whole change is first written to RECORDS.JNL, then each file
// is replaced, then the journal is removed. A crash before the journal is complete leaves
// every file as it was; a crash after it leaves the journal, from which the next task finishes
// the change before it reads any of the files. So a play count and its ledger entry are never
// seen one without the other.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/drives.h"
#include "platform/core/settings.h"

namespace tb {

inline constexpr const char* kJournalFile = "RECORDS.JNL";

class RecordsChange {
 public:
  void Put(const std::filesystem::path& file, std::string bytes);
  // The journal lies in the station directory. Every file the change replaces, and the journal,
  // is checked first: one that is not a regular file raises ExplainedError 75 naming it, with
  // nothing written.
  void Commit(const dos::Drives& drives) const;
  // The same, with every record file of the station checked first (play_counts/record_files.h).
  void Commit(const Settings& settings) const;

  using Files = std::vector<std::pair<std::filesystem::path, std::string>>;
  const Files& files() const { return files_; }

 private:
  Files files_;
};

std::string JournalText(const RecordsChange::Files& files);
// Raises DamagedFile (72) naming the journal when the text is not a whole journal.
RecordsChange::Files ParseJournal(std::string_view text);

// Finishes a change that a crash interrupted, from RECORDS.JNL; true when there was one. A
// journal that names any file but the station's record files is damaged (DamagedFile 72), and
// one that is not a regular file, or a record file that is not, is refused (ExplainedError
// 75): nothing is written then.
bool FinishInterruptedChange(const Settings& settings);

}  // namespace tb
