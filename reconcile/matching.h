#pragma once
// What was scheduled against what went to air. Each scheduled cart is matched to at most one
// play record of the same cassette, each play to at most one cart:
//   1. a cart with a scheduled time takes the play that carries the same scheduled time;
//   2. a break's first cart still unmatched whose cassette also comes later in its break takes
//      the play nearest to its time, before those later carts look for theirs;
//   3. a cart without one takes the first play after its break's start (the actual time of
//      the play its break's first cart took, else that cart's scheduled time), or the first
//      play in the log when no break of the day so far has a time;
//   4. a cart with a scheduled time still unmatched takes the play nearest to that time.
// Times are compared round the clock (a day's log runs past midnight): one time is after
// another when it is less than twelve hours later. A play's time is its actual time, else its
// scheduled time; a play with neither comes after every other candidate. The plays are indexed
// by cassette and time, so a day of many plays of one cassette costs n log n, not n squared.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "reconcile/schedule.h"
#include "record_layouts/asrun_record.h"

namespace tb::reconcile {

enum class Status { Aired, Late, Early, Fault, Missed, Unscheduled };
inline constexpr Status kStatuses[] = {Status::Aired, Status::Late,   Status::Early,
                                       Status::Fault, Status::Missed, Status::Unscheduled};

// "aired", "late", "early", "fault", "missed", "unscheduled".
std::string_view StatusWord(Status status);

inline constexpr int kDefaultTolerance = 10;  // seconds

struct CartOutcome {
  Status status = Status::Missed;
  std::optional<std::size_t> play;  // the log record (from 0) it aired as
  // Actual minus scheduled time, in seconds, round the clock: a break's first cart that aired.
  std::optional<int> offset;
};

struct Reconciliation {
  std::vector<CartOutcome> carts;        // one for each scheduled cart, in schedule order
  std::vector<std::size_t> unscheduled;  // the play records no cart took, in log order
};

// A matched cart is a fault when either error code is set; otherwise a break's first cart
// more than `tolerance` seconds off its time is late or early, and every other cart aired.
Reconciliation Reconcile(const std::vector<ScheduledCart>& schedule,
                         const std::vector<asrun::Record>& log, int tolerance);

// b - a in seconds, from -12 h to just under +12 h.
int ClockDifference(int a, int b);

}  // namespace tb::reconcile
