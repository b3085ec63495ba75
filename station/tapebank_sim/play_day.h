#pragma once
// The TapeBank playing a day: every cart record of the day's playlists becomes a play record
// of the as-run log, after one date record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "record_layouts/asrun_record.h"

namespace tb::tapebank {

// Faults asked for, on top of the machine's own now-and-then error codes.
struct Faults {
  std::uint32_t missed = 0;  // carts never played
  std::uint32_t late = 0;    // breaks started more than a minute late
  std::uint32_t faulty = 0;  // carts played with an error code
};

struct PlayOptions {
  DateTime date;            // the log date
  std::uint32_t seed = 1;   // the same seed plays the same day the same way
  bool clean = false;       // none of the machine's own error codes (the same times and VTRs)
};

// One of the faults asked for, and where it was made.
struct MadeFault {
  enum class Kind { Missed, Late, Faulty };
  Kind kind;
  std::size_t list;                      // the list's place in the order given, from 0
  int record;                            // the cart's record number in its list, from 1
  std::string cassette;                  // the cart's ID without trailing blanks
  int lateSeconds = 0;                   // Late: how late the break started
  std::uint8_t error = asrun::kNoError;  // Faulty: the error code
};

struct DayLog {
  std::string bytes;      // the as-run log, 64-byte records
  int cartsNotLogged = 0;  // carts past the log's 600 records
  std::vector<MadeFault> faults;  // in list and record order
};

// The as-run log of the lists, played in the order given. Carts are played on VTRs 1 to 4 in
// turn, a few seconds off schedule; now and then one gets an error code. The log stops at 600
// records, the most the as-run printout reads. The faults asked for are made where the seed
// says, as many as the lists allow: a late break is one whose first cart has a scheduled time,
// and neither a missed cart nor an error code falls on it; a missed cart leaves no record and
// takes no time. Without faults asked for, the log is the same as it always was for the seed.
DayLog PlayLists(const std::vector<std::string>& lists, const PlayOptions& options,
                 const Faults& faults = {});

}  // namespace tb::tapebank
