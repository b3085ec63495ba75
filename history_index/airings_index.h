#pragma once
// The index of a day archive's airings: history.sqlite in the archive's folder (SQLite, WAL,
// so that readers never hold up a writer), for engineers' queries and for tbreport. The files
// stay the truth: the index notes the chain's head it was built at. Each step of the archive
// brings it up to date with the days that step changed; one that did not (cut short, failed,
// or a program that keeps no index) leaves it behind the chain's head, and the next reader
// rebuilds it from the files, as it does a missing or unreadable one.
// An index of another layout (the earlier one by cassette) is rebuilt the same way.
//   airings(date, time, cassette, title, duration, vtr, status, list, record),
//     indexed by (date, cassette, time)
//   meta(key, value)   'chain': the head and removed links it was built at;
//                      'layout': the layout it is of
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "history/day_archive.h"
#include "history_index/airing.h"

namespace tb::history_index {

inline constexpr const char* kIndexFile = "history.sqlite";

// Every airing of the station over the span, read from its files (in date and time order).
using ReadAirings = std::function<std::vector<Airing>(const Station&, const Span&)>;

// The station's airings of the cassette over the span, from the index brought up to date
// first; none when the index cannot be written or read (the caller reads the files).
std::optional<std::vector<Airing>> IndexedAirings(const Station& station, const Span& span,
                                                  const std::string& cassette,
                                                  const ReadAirings& read);

// Builds the archive's index anew from its files; the airings indexed. Raises
// PathFileAccessError (75) naming the index when it cannot be written.
std::size_t RebuildIndex(const std::filesystem::path& history, const ReadAirings& read);

// After a step of the archive: the days it changed read again into an index that was current
// before it. An index missing or behind is left for its next reader; a failure leaves it so.
void IndexStep(const std::filesystem::path& history, const history::StepDone& step,
               const ReadAirings& read);

}  // namespace tb::history_index
