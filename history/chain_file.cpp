/*
 * Turns the chain file into a ChainState and back, one link a line. ReadChain splits the text and
 * passes each line to LinkIn; WriteChain builds the lines with LinkLine, so the two helpers must
 * agree on field order. A line that does not fit stops the read, and no part of the chain is
 * returned.
 */
#include "history/chain_file.h"

#include <charconv>

#include "platform/core/damaged_file.h"
#include "platform/files/bounded_read.h"
#include "platform/files/file_replacement.h"
#include "platform/files/folder.h"
#include "history/text_fields.h"

namespace tb::history {

namespace {

std::optional<ChainLink> LinkIn(const std::vector<std::string_view>& f) {
  if (f.size() != 4 || f[3].size() != 64) return std::nullopt;
  ChainLink link;
  auto [end, ec] = std::from_chars(f[1].data(), f[1].data() + f[1].size(), link.sequence);
  // from_chars stops at the first character that is no digit, so the end is compared too: "12x"
  // would otherwise pass as 12. It also takes a minus sign, hence the test below zero.
  if (ec != std::errc() || end != f[1].data() + f[1].size() || link.sequence < 0) {
    return std::nullopt;
  }
  link.date = f[2];
  link.sha256 = f[3];
  return link;
}

std::string LinkLine(std::string_view word, const ChainLink& link) {
  return std::string(word) + " " + std::to_string(link.sequence) + " " + link.date + " " +
         link.sha256 + "\r\n";
}

}  // namespace

// The pointer goes into `removed` and lasts only until that vector changes.
const ChainLink* ChainState::Removed(long sequence) const {
  for (const ChainLink& link : removed)
    if (link.sequence == sequence) return &link;
  return nullptr;
}

ChainState ReadChain(const std::filesystem::path& archive) {
  const std::filesystem::path path = archive / kChainFile;
  ChainState chain;
  // The head stays at sequence 0, so the first manifest added gets number 1.
  if (NothingAt(path)) return chain;
  const std::string text = ReadRegularFile(path, kDefaultReadLimit, Device::File, kChainFile);
  std::vector<std::vector<std::string_view>> lines;
  if (!SplitLines(text, lines) || lines.empty()) {
    throw DamagedFile(err::DiskMediaError, kChainFile, "it is not a chain");
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::optional<ChainLink> link = LinkIn(lines[i]);
    // HEAD is accepted only as the first line, REMOVED only after it.
    const std::string_view word = i == 0 ? "HEAD" : "REMOVED";
    if (!link || lines[i][0] != word) {
      throw DamagedFile(err::DiskMediaError, kChainFile,
                        "line " + std::to_string(i + 1) + " is not a link");
    }
    if (i == 0) {
      chain.head = *link;
    } else {
      chain.removed.push_back(*link);
    }
  }
  return chain;
}

void WriteChain(const std::filesystem::path& archive, const ChainState& chain) {
  std::string text = LinkLine("HEAD", chain.head);
  for (const ChainLink& link : chain.removed) text += LinkLine("REMOVED", link);
  ReplaceFile(archive / kChainFile, text, Device::File, kChainFile);
}

}  // namespace tb::history
