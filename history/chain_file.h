#pragma once
// CHAIN.TXT in the archive: the chain's head (the last manifest written) and the links of the
// manifests retention removed that the kept ones still point to, so that the chain can be
// followed whole after a prune. Text, CR LF:
//   HEAD <sequence> <date> <sha256>
//   REMOVED <sequence> <date> <sha256>    (any number)
#include <filesystem>
#include <optional>
#include <vector>

#include "history/manifest.h"

namespace tb::history {

inline constexpr const char* kChainFile = "CHAIN.TXT";

struct ChainState {
  ChainLink head;  // sequence 0: nothing written yet
  std::vector<ChainLink> removed;
  const ChainLink* Removed(long sequence) const;
};

// The chain of the archive; the empty chain when the file is missing. A file that is not a
// chain raises DamagedFile (72).
ChainState ReadChain(const std::filesystem::path& archive);
// Written whole or not at all.
void WriteChain(const std::filesystem::path& archive, const ChainState& chain);

}  // namespace tb::history
