/*
 * Builds, writes and replays the journal that makes several file replacements count as one. A
 * normal commit and a recovery share the same writing step, and since each entry holds a file's
 * full new bytes, replaying it over files already replaced gives the same result. JournalText and
 * ParseJournal have to stay exact mirrors, because recovery knows only what the text holds.
 */
#include "play_counts/records_change.h"

#include <charconv>

#include "platform/core/damaged_file.h"
#include "platform/files/dos_files.h"
#include "platform/files/file_replacement.h"
#include "platform/files/folder.h"
#include "play_counts/record_files.h"

namespace tb {

namespace {

constexpr std::string_view kHeading = "TAPEBANK RECORDS CHANGE\r\n";
constexpr std::string_view kEnd = "END\r\n";

// A relative path in the journal lies in the station directory, as the journal does.
std::filesystem::path Target(const dos::Drives& drives, const std::filesystem::path& path) {
  // Normalising lets IsRecordFile compare paths by their text: "a/./b" and "a/b" come out equal.
  return dos::InStation(drives.current, path).lexically_normal();
}

RecordFile Journal(const dos::Drives& drives) {
  return {kJournalFile, dos::Resolve(drives, kJournalFile)};
}

// The journal and every file the change replaces.
std::vector<RecordFile> Targets(const dos::Drives& drives, const RecordsChange::Files& files) {
  std::vector<RecordFile> targets = {Journal(drives)};
  for (const auto& file : files)
    targets.push_back({file.first.filename().string(), Target(drives, file.first)});
  return targets;
}

// The journal is removed last. If a replacement throws, it stays behind and
// FinishInterruptedChange can write the whole set again.
void WriteFiles(const dos::Drives& drives, const RecordsChange::Files& files) {
  for (const auto& [path, bytes] : files) {
    ReplaceFile(Target(drives, path), bytes, Device::File, path.filename().string());
  }
  dos::Remove(drives, kJournalFile);
}

// Only a record file of this station may be named: the path as a change of this station
// writes it, or as its name is found now.
bool IsRecordFile(const Settings& settings, const std::filesystem::path& path) {
  const std::filesystem::path target = Target(settings.drives, path);
  // Checked against the changeable files only, so a journal can't name RECORDS.JNL or RECORDS.LCK
  // as a target.
  for (const RecordFile& file : ChangedRecordFiles(settings)) {
    if (target == Target(settings.drives, file.path) ||
        target == Target(settings.drives, file.path.parent_path() / file.name)) {
      return true;
    }
  }
  return false;
}

// Reads one journal item after another, failing on anything out of form.
class JournalReader {
 public:
  explicit JournalReader(std::string_view text) : text_(text) {}
  // Moves on only after a match, so ParseJournal can try the end mark and then look for a file
  // entry at the same place.
  bool Take(std::string_view expected) {
    if (!text_.substr(at_).starts_with(expected)) return false;
    at_ += expected.size();
    return true;
  }
  std::string Line() {
    std::size_t end = text_.find("\r\n", at_);
    if (end == std::string_view::npos) Fail();
    std::string line(text_.substr(at_, end - at_));
    at_ = end + 2;
    return line;
  }
  std::string Bytes(std::size_t count) {
    // Written as a subtraction because at_ never passes the end of the text, while at_ + count
    // could overflow for a huge SIZE.
    if (text_.size() - at_ < count) Fail();
    std::string bytes(text_.substr(at_, count));
    at_ += count;
    return bytes;
  }
  bool AtEnd() const { return at_ == text_.size(); }
  [[noreturn]] static void Fail() {
    throw DamagedFile(err::DiskMediaError, kJournalFile, "not a whole change");
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

void RecordsChange::Put(const std::filesystem::path& file, std::string bytes) {
  std::string name = file.string();
  // A name stands on a line of its own in the journal, and a line break inside it would make the
  // entry unreadable at recovery.
  if (name.find_first_of("\r\n") != std::string::npos) throw Error(err::BadFileName, name);
  files_.emplace_back(file, std::move(bytes));
}

void RecordsChange::Commit(const dos::Drives& drives) const {
  RequireFiles(Targets(drives, files_));
  // Has to come after the check and before the first replacement: from here on the journal holds
  // all that is needed to finish the change.
  dos::WriteAll(drives, kJournalFile, JournalText(files_));
  WriteFiles(drives, files_);
}

void RecordsChange::Commit(const Settings& settings) const {
  // Covers record files that this change doesn't touch too; the other Commit then checks this
  // change's own targets.
  RequireRecordFiles(settings);
  MakeFolder(settings.archive, "the as-run archive " + settings.archive.string());
  Commit(settings.drives);
}

std::string JournalText(const RecordsChange::Files& files) {
  std::string text(kHeading);
  for (const auto& [path, bytes] : files) {
    // SIZE lets the contents hold line breaks or even the end mark without confusing the reader.
    // Three bytes "5", CR, LF for cassette.rpt become "FILE cassette.rpt", "SIZE 3", the three
    // bytes and one more CR LF.
    text += "FILE " + path.string() + "\r\nSIZE " + std::to_string(bytes.size()) + "\r\n";
    text += bytes;
    text += "\r\n";
  }
  text += kEnd;
  return text;
}

RecordsChange::Files ParseJournal(std::string_view text) {
  JournalReader in(text);
  if (!in.Take(kHeading)) JournalReader::Fail();
  RecordsChange::Files files;
  while (!in.Take(kEnd)) {
    if (!in.Take("FILE ")) JournalReader::Fail();
    std::string path = in.Line();
    if (!in.Take("SIZE ")) JournalReader::Fail();
    std::string size = in.Line();
    std::size_t count = 0;
    auto [end, ec] = std::from_chars(size.data(), size.data() + size.size(), count);
    // The whole SIZE line must be a number: "12x" leaves the end pointer short of the line's end,
    // and an empty or negative size sets ec.
    if (path.empty() || ec != std::errc() || end != size.data() + size.size()) JournalReader::Fail();
    files.emplace_back(path, in.Bytes(count));
    if (!in.Take("\r\n")) JournalReader::Fail();
  }
  // Bytes after the end mark make the journal damaged too.
  if (!in.AtEnd()) JournalReader::Fail();
  return files;
}

bool FinishInterruptedChange(const Settings& settings) {
  const dos::Drives& drives = settings.drives;
  RequireFiles({Journal(drives)});
  if (!dos::Exists(drives, kJournalFile)) return false;
  const RecordsChange::Files files = ParseJournal(dos::ReadAll(drives, kJournalFile));
  // All names are checked before the first write, so one foreign name stops the replay with no
  // file replaced.
  for (const auto& file : files) {
    if (!IsRecordFile(settings, file.first)) {
      throw DamagedFile(err::DiskMediaError, kJournalFile, "it names a file that is no record");
    }
  }
  RequireRecordFiles(settings);
  WriteFiles(drives, files);
  return true;
}

}  // namespace tb
