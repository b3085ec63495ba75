/*
 * Checks the archive by reading it again and collects what it finds as lines of text, going on
 * after most problems. CheckHistory first reads each day's manifests into a map by sequence,
 * hashing their bytes as they stand on disk. It then walks the chain upward, comparing the link
 * each manifest holds with the one worked out for its predecessor, or with the link kept for a
 * removed one. Last, CheckDay compares each day's files with the day's latest manifest. Nothing is
 * written, and no lock is taken here.
 */
#include "history/history_check.h"

#include <map>
#include <optional>

#include "archive/sha256.h"
#include "history/chain_file.h"
#include "history/day_archive.h"
#include "platform/core/error.h"
#include "platform/files/folder.h"

namespace tb::history {

namespace {

// The link is kept even when the manifest cannot be used, so that the next manifest in the chain
// can still be compared with it.
struct Written {
  ChainLink link;
  std::optional<Manifest> manifest;  // none: a manifest that is not one
};

std::string LinkName(const ChainLink& link) {
  return "manifest " + std::to_string(link.sequence) + " of " + link.date;
}

// The day's files against its latest manifest, and its earlier manifests against the latest.
void CheckDay(const std::filesystem::path& archive, const std::string& date,
              const std::vector<const Manifest*>& manifests, HistoryCheck& check) {
  // The list must not be empty and must be in rising sequence, so that its last entry is the
  // latest; CheckHistory fills it that way.
  const Manifest& latest = *manifests.back();
  for (const Manifest* m : manifests) {
    for (const FileEntry& f : m->files) {
      const FileEntry* now = latest.Find(f.name);
      // Name, size and hash must all agree. A file that the latest manifest dropped is reported
      // here as well, since each manifest lists all of the day's files.
      if (!now || *now != f) {
        check.problems.push_back(date + "/" + f.name + ": manifest " +
                                 std::to_string(m->sequence) + " lists it otherwise than the day's latest");
      }
    }
  }
  for (const FileEntry& f : latest.files) {
    // Counted before the read, so files that are missing or unreadable are in the total too.
    ++check.files;
    std::string bytes;
    try {
      bytes = ReadDayFile(archive, date, f.name);
    } catch (const Error& e) {
      check.problems.push_back(date + "/" + f.name + ": " +
                               (NothingAt(DayFolder(archive, date) / f.name) ? "missing" : e.what()));
      continue;
    }
    if (bytes.size() != f.size || archive::Sha256Hex(bytes) != f.sha256) {
      check.problems.push_back(date + "/" + f.name + ": changed since it was stored (" +
                               std::to_string(bytes.size()) + " bytes, the manifest says " +
                               std::to_string(f.size) + ")");
    }
  }
  for (const std::string& name : RegularFileNames(DayFolder(archive, date))) {
    if (!ManifestSequence(name) && !latest.Find(name)) {
      check.problems.push_back(date + "/" + name + ": in no manifest");
    }
  }
}

}  // namespace

HistoryCheck CheckHistory(const std::filesystem::path& archive) {
  HistoryCheck check;
  ChainState chain;
  try {
    chain = ReadChain(archive);
  } catch (const Error& e) {
    // Without the chain there is nothing to hold the manifests against, so this is the one problem
    // that ends the check at once.
    check.problems.push_back(e.what());
    return check;
  }
  std::map<long, Written> written;
  std::map<std::string, std::vector<const Manifest*>> byDay;
  for (const std::string& date : Days(archive)) {
    ++check.days;
    for (long sequence : ManifestSequences(archive, date)) {
      Written w;
      try {
        const std::string bytes = ReadManifestBytes(archive, date, sequence);
        // The hash is taken from the bytes before they are parsed, so a changed manifest shows as
        // a mismatch with the link its successor holds.
        w.link = {sequence, date, archive::Sha256Hex(bytes)};
        w.manifest = ParseManifest(bytes);
      } catch (const Error& e) {
        check.problems.push_back(e.what());
        continue;
      }
      if (!w.manifest) {
        check.problems.push_back(LinkName(w.link) + ": not a manifest");
      } else if (w.manifest->date != date || w.manifest->sequence != sequence) {
        check.problems.push_back(LinkName(w.link) + ": it says it is manifest " +
                                 std::to_string(w.manifest->sequence) + " of " +
                                 w.manifest->date + " (a day moved or renamed)");
        // Its contents are left out of the later checks, but its link stays in the map. The
        // message above had to be built first, as it reads the manifest.
        w.manifest.reset();
      }
      written[sequence] = std::move(w);
    }
  }
  // The pointers lead into the map's own nodes, so nothing may be erased from it or replaced in it
  // from here on. Going through it by key also gives each day its manifests in rising sequence.
  for (auto& [sequence, w] : written)
    if (w.manifest) byDay[w.link.date].push_back(&*w.manifest);

  // The chain, from its first known link to its head.
  auto linkAt = [&](long sequence) -> std::optional<ChainLink> {
    if (auto found = written.find(sequence); found != written.end()) return found->second.link;
    if (const ChainLink* removed = chain.Removed(sequence)) return *removed;
    return std::nullopt;
  };
  // The walk starts at the lowest sequence known from the head, the manifests present or the
  // removed links. In an empty archive that is 0, and the loop does not run.
  long first = chain.head.sequence;
  if (!written.empty()) first = std::min(first, written.begin()->first);
  for (const ChainLink& removed : chain.removed) first = std::min(first, removed.sequence);
  for (long s = first; s <= chain.head.sequence && s > 0; ++s) {
    auto found = written.find(s);
    if (found == written.end()) {
      // A gap is in order when the chain file holds the link of the removed manifest.
      if (!chain.Removed(s)) {
        check.problems.push_back("manifest " + std::to_string(s) +
                                 " is missing from the chain (a day removed)");
      }
      continue;
    }
    if (!found->second.manifest) continue;
    const ChainLink& previous = found->second.manifest->previous;
    if (previous.sequence != s - 1) {
      check.problems.push_back(LinkName(found->second.link) + ": it follows manifest " +
                               std::to_string(previous.sequence) + ", not " + std::to_string(s - 1));
      continue;
    }
    // Manifest 1 has no predecessor and must hold the default link: sequence 0, date "-" and 64
    // zeros.
    std::optional<ChainLink> before = s == 1 ? ChainLink{} : linkAt(s - 1);
    // No link before a later manifest needs no message here, because the walk has already reported
    // sequence s - 1 as missing.
    if (!before && s == first) {
      check.problems.push_back(LinkName(found->second.link) +
                               ": the chain before it is gone (no removed link kept)");
    } else if (before && *before != previous) {
      check.problems.push_back(LinkName(found->second.link) + ": " +
                               LinkName(previous) + " is not as it was (changed or replaced)");
    }
  }
  // No manifest follows the head to vouch for it, so it is compared with the chain file. An absent
  // link also counts as unequal.
  if (chain.head.sequence > 0 && linkAt(chain.head.sequence) != chain.head) {
    check.problems.push_back("the chain's head, " + LinkName(chain.head) +
                             ", is not in the archive (the latest day removed or changed)");
  }
  // The walk stops at the head, so manifests beyond it are looked for separately; one line names
  // the highest.
  if (!written.empty() && written.rbegin()->first > chain.head.sequence) {
    check.problems.push_back(LinkName(written.rbegin()->second.link) +
                             ": written after the chain's head");
  }
  for (const auto& [date, manifests] : byDay) CheckDay(archive, date, manifests, check);
  for (const std::string& date : Days(archive)) {
    // A day whose manifests failed to read or parse has had its message already, so only a folder
    // with files and no manifest name at all is reported. An empty folder passes.
    if (!byDay.count(date) && !RegularFileNames(DayFolder(archive, date)).empty() &&
        ManifestSequences(archive, date).empty()) {
      check.problems.push_back(date + ": a day without a manifest");
    }
  }
  return check;
}

}  // namespace tb::history
