/*
 * Adds files to dated folders and removes whole days in steps that can be picked up after an
 * interruption. Add stages new files and then a manifest in the incoming folder; once that
 * manifest is there, RollForward moves the chain head, the files and the manifest into place.
 * RemoveDays records the removed manifests in the chain before it deletes anything. The
 * constructor takes the lock and completes or clears what an earlier writer left, so Add and
 * RemoveDays start from a settled archive.
 */
#include "history/day_archive.h"

#include <algorithm>

#include "archive/sha256.h"
#include "history/chain_file.h"
#include "history/iso_date.h"
#include "platform/core/damaged_file.h"
#include "platform/files/bounded_read.h"
#include "platform/files/file_replacement.h"
#include "platform/files/folder.h"

namespace tb::history {

namespace {

std::string ManifestWhat(const std::string& date, long sequence) {
  return date + "/" + ManifestName(sequence);
}

}  // namespace

bool IsDayName(std::string_view name) { return ParseIsoDate(name).has_value(); }

std::vector<std::string> Days(const std::filesystem::path& archive) {
  std::vector<std::string> days;
  for (std::string& name : FolderNames(archive))
    if (IsDayName(name)) days.push_back(std::move(name));
  return days;
}

std::filesystem::path DayFolder(const std::filesystem::path& archive, const std::string& date) {
  return archive / date;
}

std::vector<long> ManifestSequences(const std::filesystem::path& archive,
                                    const std::string& date) {
  std::vector<long> sequences;
  for (const std::string& name : RegularFileNames(DayFolder(archive, date)))
    if (std::optional<long> s = ManifestSequence(name)) sequences.push_back(*s);
  return sequences;  // the names sort as their numbers do
}

std::string ReadManifestBytes(const std::filesystem::path& archive, const std::string& date,
                              long sequence) {
  return ReadRegularFile(DayFolder(archive, date) / ManifestName(sequence), kDefaultReadLimit,
                         Device::File, ManifestWhat(date, sequence));
}

std::optional<Manifest> CurrentManifest(const std::filesystem::path& archive,
                                        const std::string& date) {
  std::vector<long> sequences = ManifestSequences(archive, date);
  if (sequences.empty()) return std::nullopt;
  // The highest sequence is enough, because Add starts each manifest from the day's current one
  // and so lists the day's earlier files again.
  std::optional<Manifest> m = ParseManifest(ReadManifestBytes(archive, date, sequences.back()));
  if (!m) {
    throw DamagedFile(err::DiskMediaError, ManifestWhat(date, sequences.back()),
                      "it is not a manifest");
  }
  return m;
}

std::string ReadDayFile(const std::filesystem::path& archive, const std::string& date,
                        const std::string& name) {
  return ReadRegularFile(DayFolder(archive, date) / name, kDefaultReadLimit, Device::File,
                         date + "/" + name, Links::Refuse);
}

HistoryWriter::HistoryWriter(std::filesystem::path archive, AfterStep after)
    : archive_(std::move(archive)), after_(std::move(after)) {
  MakeFolder(archive_, "the as-run archive " + archive_.string());
  // The folder must exist before the lock is made in it, and the lock must be held before
  // leftovers are touched: they could belong to a writer still at work.
  lock_.emplace(archive_, kLockFile);
  FinishInterrupted();
}

std::optional<Manifest> HistoryWriter::Add(const std::string& date,
                                           const std::vector<NewFile>& files) {
  Manifest m;
  if (std::optional<Manifest> current = CurrentManifest(archive_, date)) m = *current;
  std::vector<const NewFile*> fresh;
  for (const NewFile& f : files) {
    const std::string sha = f.sha256.empty() ? archive::Sha256Hex(f.bytes) : f.sha256;
    // Find also sees entries pushed in this loop, so a name given twice in `files` is skipped when
    // the hashes agree and refused when they differ.
    if (const FileEntry* held = m.Find(f.name)) {
      if (held->sha256 != sha) throw Error(err::FileAlreadyExists, date + "/" + f.name);
      continue;
    }
    m.files.push_back({sha, f.bytes.size(), f.name});
    fresh.push_back(&f);
  }
  if (fresh.empty()) return std::nullopt;
  const ChainState chain = ReadChain(archive_);
  // Sequences run through the whole archive, not per day: with the head at 7, a day whose last
  // manifest is 3 gets 8.
  m.sequence = chain.head.sequence + 1;
  m.date = date;
  m.previous = chain.head;
  const std::string text = ManifestText(m);
  const std::filesystem::path incoming = archive_ / kIncoming;
  try {
    MakeFolder(incoming, kIncoming);
    std::vector<FileReplacement> written;
    for (const NewFile* f : fresh) {
      written.emplace_back(incoming / f->name, Device::File, f->name);
      written.back().Write(f->bytes);
      written.back().StartFlush();
    }
    CommitTogether(written);
    // The manifest, last, is what makes the step: from here on it is finished, never undone.
    ReplaceFile(incoming / ManifestName(m.sequence), text, Device::File, ManifestName(m.sequence));
  } catch (...) {
    try {
      ClearIncoming();
    } catch (const Error&) {
      // The failure that stopped the step is the one to report; the next writer clears it.
    }
    throw;
  }
  // Outside the try, because the step now counts as made: a failure here must leave the incoming
  // folder for the next writer to finish from.
  RollForward(m, text);
  return m;
}

void HistoryWriter::RemoveDays(const std::vector<std::string>& days) {
  if (days.empty()) return;
  ChainState chain = ReadChain(archive_);
  // One past the head, so that with no day kept the head's own link still survives the erase
  // below.
  long lowestKept = chain.head.sequence + 1;
  std::vector<long> present;
  for (const std::string& date : Days(archive_)) {
    const bool removed = std::find(days.begin(), days.end(), date) != days.end();
    for (long sequence : ManifestSequences(archive_, date)) {
      present.push_back(sequence);
      if (!removed) {
        lowestKept = std::min(lowestKept, sequence);
      } else if (!chain.Removed(sequence)) {
        chain.removed.push_back(
            {sequence, date, archive::Sha256Hex(ReadManifestBytes(archive_, date, sequence))});
      }
    }
  }
  // Of the links before the first kept manifest only the last is needed to follow the chain;
  // those of manifests still on the disk stay until they are gone.
  std::erase_if(chain.removed, [&](const ChainLink& l) {
    // With manifests 1 and 2 removed and 3 kept, lowestKept is 3. Both links stay this time, as
    // their manifests are still present; a later removal that also keeps 3 drops link 1 but keeps
    // 2, the one manifest 3 points back to.
    return l.sequence < lowestKept - 1 &&
           std::find(present.begin(), present.end(), l.sequence) == present.end();
  });
  std::sort(chain.removed.begin(), chain.removed.end(),
            [](const ChainLink& a, const ChainLink& b) { return a.sequence < b.sequence; });
  // Written before the first deletion, so that FinishInterrupted can tell a half-removed day from
  // a kept one.
  WriteChain(archive_, chain);
  for (const std::string& date : days) RemoveDayFiles(date);
  // A removal does not move the head, so both sequence numbers passed are the same.
  if (after_) after_(archive_, {days, chain.head.sequence, chain.head.sequence});
}

void HistoryWriter::RemoveDayFiles(const std::string& date) {
  const std::filesystem::path day = DayFolder(archive_, date);
  const std::vector<std::string> names = RegularFileNames(day);
  // Manifests go last: FinishInterrupted knows the day by them, and without one it would leave the
  // remaining files where they are. The sync keeps that order on the disk.
  for (const std::string& name : names)
    if (!ManifestSequence(name)) RemoveIfPresent(day / name, date + "/" + name);
  SyncFolder(day, date);
  for (const std::string& name : names)
    if (ManifestSequence(name)) RemoveIfPresent(day / name, date + "/" + name);
  RemoveEmptyFolder(day, date);
}

void HistoryWriter::FinishInterrupted() {
  // A removal cut short: a day whose every manifest the chain lists as removed goes on going.
  const ChainState chain = ReadChain(archive_);
  if (!chain.removed.empty()) {
    for (const std::string& date : Days(archive_)) {
      const std::vector<long> sequences = ManifestSequences(archive_, date);
      bool removed = true;
      for (long s : sequences) removed = removed && chain.Removed(s);
      // `removed` starts true, so a folder without manifests would pass as removed but for the
      // second test. One manifest the chain does not list as removed keeps the day.
      if (removed && !sequences.empty()) RemoveDayFiles(date);
    }
  }
  const std::filesystem::path incoming = archive_ / kIncoming;
  if (!IsFolder(incoming)) return;
  for (const std::string& name : RegularFileNames(incoming)) {
    if (!ManifestSequence(name)) continue;
    std::string text = ReadRegularFile(incoming / name, kDefaultReadLimit, Device::File, name);
    if (std::optional<Manifest> m = ParseManifest(text)) {
      RollForward(*m, text);
      return;
    }
  }
  ClearIncoming();  // the step never wrote its manifest: it did not happen
}

void HistoryWriter::RollForward(const Manifest& m, const std::string& text) {
  const std::filesystem::path incoming = archive_ / kIncoming;
  const std::filesystem::path day = DayFolder(archive_, m.date);
  ChainState chain = ReadChain(archive_);
  const ChainLink link{m.sequence, m.date, archive::Sha256Hex(text)};
  // When a step is resumed the head may already be this link; the text is the same bytes, so the
  // hash matches and the chain is left alone.
  if (chain.head != link) {
    chain.head = link;
    WriteChain(archive_, chain);
  }
  MakeFolder(day, m.date);
  for (const FileEntry& f : m.files) {
    // The manifest lists the whole day, but only this step's files were staged, and a resumed step
    // may have moved some already.
    if (!NothingAt(incoming / f.name)) RenameIfFree(incoming / f.name, day / f.name, f.name);
  }
  // The files reach the disk before the manifest that names them.
  SyncFolder(day, m.date);
  const std::string name = ManifestName(m.sequence);
  RenameIfFree(incoming / name, day / name, name);
  SyncFolder(day, m.date);
  if (after_) after_(archive_, {{m.date}, m.previous.sequence, m.sequence});
  ClearIncoming();
}

void HistoryWriter::ClearIncoming() {
  const std::filesystem::path incoming = archive_ / kIncoming;
  for (const std::string& name : RegularFileNames(incoming)) {
    RemoveIfPresent(incoming / name, name);
  }
  RemoveEmptyFolder(incoming, kIncoming);
}

}  // namespace tb::history
