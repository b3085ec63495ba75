#pragma once
// The index of a day archive's airings: history.sqlite in the archive's folder (SQLite, WAL,
// so that readers never hold up a writer), for engineers' queries and for tbreport. The files
// stay the truth: the index notes the chain's head it was built at, and is rebuilt from the
// files whenever that is not the archive's head any more (or it is missing or unreadable).
//   airings(date, time, cassette, title, duration, vtr, status, list, record)
//   meta(key, value)   'chain': the head and removed links it was built at
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tbreport/airings.h"

namespace tb::report {

inline constexpr const char* kIndexFile = "history.sqlite";

// The station's airings of the cassette over the span, from the index brought up to date
// first; none when the index cannot be written or read (the caller reads the files).
std::optional<std::vector<Airing>> IndexedAirings(const Station& station, const Span& span,
                                                  const std::string& cassette);

}  // namespace tb::report
