#pragma once
// What the day archive keeps, under which names, and how a day's current files are found:
//   JOB<n>-LOG-<day>.DAT, JOB<n>-EXT-<day>.DAT, JOB<n>-<l>-<day>.LST
//                        the program log as received, its extract and the lists of the
//                        day's n-th daily job; the highest n is the current one
//   ASRUN-<hash>.LOG     an as-run log of the date (the first 12 hex digits of its SHA-256)
//   RECON-<hash>.CSV     a reconciliation of the date; the last one stored is current
//   CORRECTION-<hash>.TXT a change made to the records on that date (history/corrections.h)
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/day_archive.h"
#include "platform/core/drives.h"

namespace tb::history {

// The air date of a received program log: the date of its first line, the sign-off text
// ("MONDAY   03-15-1991"); none when it carries no date.
std::optional<std::chrono::sys_days> ProgramLogDate(std::string_view log);

// Keeps the daily job's files of the day code from the station directory (LOG-<day>.DAT,
// EXT-<day>.DAT when there is one, every ?-<day>.LST) under the program log's air date, or
// `announced` when the log carries none, as the date's next job, unless the current job
// holds the same files. Returns the air date.
std::string KeepDailyJob(HistoryWriter& writer, const dos::Drives& drives, const std::string& day,
                         std::chrono::sys_days announced);
// Keeps the as-run logs of the as-run archive (TB_ARCHIVE) that their date does not hold
// yet, those of `notBefore` and later (an older one is past retention).
void AdoptArchivedLogs(HistoryWriter& writer, const std::filesystem::path& asRunArchive,
                       std::chrono::sys_days notBefore);
void KeepAsRunLog(HistoryWriter& writer, const std::string& date, std::string bytes);
// A reconciliation's CSV and, when given, the as-run log it read: one step.
void KeepReconciliation(HistoryWriter& writer, const std::string& date, std::string csv,
                        std::optional<std::string> asRunLog);

// The day's current files in its manifest.
struct DayFiles {
  int job = 0;                        // 0: no daily job kept
  std::string programLog;             // names; empty when none
  std::vector<std::string> lists;     // A first
  std::vector<std::string> asRunLogs; // in the order they came
  std::string reconciliation;
};
DayFiles CurrentFiles(const Manifest& manifest);

// The day's as-run logs, each one's bytes, leaving out a log that another of the date
// continues (the same disk read again later in the day).
std::vector<std::string> DayAsRunLogs(const std::filesystem::path& archive, const Manifest& manifest);

// The list's letter of a current list's name ('A' of "JOB1-A-MON.LST").
char ListLetter(std::string_view name);

}  // namespace tb::history
