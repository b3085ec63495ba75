#pragma once
// The TapeBank playing a day: every cart record of the day's playlists becomes a play record
// of the as-run log, after one date record.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace tb::tapebank {

struct PlayOptions {
  DateTime date;            // the log date
  std::uint32_t seed = 1;   // the same seed plays the same day the same way
};

struct DayLog {
  std::string bytes;      // the as-run log, 64-byte records
  int cartsNotLogged = 0;  // carts past the log's 600 records
};

// The as-run log of the lists, played in the order given. Carts are played on VTRs 1 to 4 in
// turn, a few seconds off schedule; now and then one gets an error code. The log stops at 600
// records, the most the as-run printout reads.
DayLog PlayLists(const std::vector<std::string>& lists, const PlayOptions& options);

}  // namespace tb::tapebank
