#pragma once
// A day's manifest: the files of one air date with their SHA-256 and size, and the link to
// the manifest written before it, anywhere in the archive, so that every manifest ever
// written forms one chain. A step that adds files to a day writes a new manifest listing all
// of the day's files; the older ones stay. Text, CR LF:
//   MANIFEST <sequence> <date>
//   PREVIOUS <sequence> <date> <sha256>      (0 - 000...0 for the first)
//   FILE <sha256> <size> <name>              (one per file, in the order they came)
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tb::history {

struct FileEntry {
  std::string sha256;
  std::uintmax_t size = 0;
  std::string name;
  bool operator==(const FileEntry&) const = default;
};

// A manifest as the chain knows it: its place, its day and the hash of its bytes.
struct ChainLink {
  long sequence = 0;
  std::string date = "-";
  std::string sha256 = std::string(64, '0');
  bool operator==(const ChainLink&) const = default;
};

struct Manifest {
  long sequence = 0;
  std::string date;
  ChainLink previous;
  std::vector<FileEntry> files;
  const FileEntry* Find(std::string_view name) const;
};

// "MANIFEST-000042.TXT", and back; none for any other name.
std::string ManifestName(long sequence);
std::optional<long> ManifestSequence(std::string_view name);

std::string ManifestText(const Manifest& manifest);
// None for a text that is not a manifest.
std::optional<Manifest> ParseManifest(std::string_view text);

// Whether a name may stand in a day's folder: letters, digits, '-', '_' and '.', not
// starting with '.'.
bool IsStorableName(std::string_view name);

}  // namespace tb::history
