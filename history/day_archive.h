#pragma once
// The day archive: in the as-run archive's folder (TB_ARCHIVE), one folder per air date,
// YYYY-MM-DD, holding the day's files, each stored once and never replaced, and the day's
// manifests (history/manifest.h). Files come to a day in steps; a step's files and its
// manifest are written whole into INCOMING/ first, the manifest last, and only then moved
// into the day's folder, so that a step cut short anywhere is either finished (its manifest
// was written) or undone (it was not) by the next writer.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/manifest.h"
#include "platform/files/folder_lock.h"

namespace tb::history {

inline constexpr const char* kLockFile = "HISTORY.LCK";
inline constexpr const char* kIncoming = "INCOMING";

// "2026-12-30", a real date.
bool IsDayName(std::string_view name);
// The days of the archive, oldest first.
std::vector<std::string> Days(const std::filesystem::path& archive);
std::filesystem::path DayFolder(const std::filesystem::path& archive, const std::string& date);
// The sequences of the day's manifests, in order.
std::vector<long> ManifestSequences(const std::filesystem::path& archive, const std::string& date);
// A manifest's bytes; raises the read's error.
std::string ReadManifestBytes(const std::filesystem::path& archive, const std::string& date,
                              long sequence);
// The day's latest manifest (all its files); none for a day not in the archive. Raises
// DamagedFile (72) for one that is no manifest.
std::optional<Manifest> CurrentManifest(const std::filesystem::path& archive,
                                        const std::string& date);
std::string ReadDayFile(const std::filesystem::path& archive, const std::string& date,
                        const std::string& name);

struct NewFile {
  std::string name;
  std::string bytes;
  std::string sha256 = {};  // of the bytes, when the caller has it already; else Add works it out
};

// What a step changed, for what else is brought up to date with it (the index): the days it
// added to or removed, and the chain's head before and after it.
struct StepDone {
  std::vector<std::string> days;
  long headBefore = 0;
  long headAfter = 0;
};
using AfterStep = std::function<void(const std::filesystem::path& archive, const StepDone&)>;

// The one writer of the archive's history while it lives: holds the archive's lock, and
// finishes or undoes a step that an earlier writer did not end.
class HistoryWriter {
 public:
  // Makes the archive's folder when missing. Raises the PC error of a failure.
  HistoryWriter(std::filesystem::path archive, AfterStep after = {});
  // Adds to the day those of the files it does not hold yet, in one step; the manifest that
  // step wrote, or none when the day held them all. A name the day holds with other bytes is
  // refused (58). A failure (61 for a full disk) leaves the day as it was.
  std::optional<Manifest> Add(const std::string& date, const std::vector<NewFile>& files);
  const std::filesystem::path& archive() const { return archive_; }
  // Removes days (retention): their manifests' links go to the chain first, so that the kept
  // manifests still link up; then their files, the manifests last.
  void RemoveDays(const std::vector<std::string>& days);

 private:
  void FinishInterrupted();
  void RollForward(const Manifest& manifest, const std::string& manifestBytes);
  void ClearIncoming();
  void RemoveDayFiles(const std::string& date);

  std::filesystem::path archive_;
  AfterStep after_;
  std::optional<FolderLock> lock_;
};

}  // namespace tb::history
