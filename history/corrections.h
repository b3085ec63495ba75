#pragma once
// The changes an operator or engineer makes to the records (a count reset, a restore of the
// counts, a prune, a re-count), each kept in the day archive under the date it was made as
// CORRECTION-<hash>.TXT, so that it is part of the chain. Text, CR LF:
//   WHEN 2026-12-30T18:04:05
//   BY <login name>
//   WHAT <what was changed>
//   WAS <what it was>
//   BECAME <what it became>
#include <string>
#include <vector>

#include "history/day_archive.h"
#include "platform/core/clock.h"

namespace tb::history {

struct Correction {
  DateTime when;
  std::string by;
  std::string what;
  std::string was;
  std::string became;
};

// A control character or a line end in a text is kept as '?': each field is one line.
std::string CorrectionText(const Correction& correction);
void RecordCorrection(HistoryWriter& writer, const Correction& correction);

// The corrections kept in the archive, oldest day first, each as its text.
std::vector<std::string> CorrectionTexts(const std::filesystem::path& archive);

}  // namespace tb::history
