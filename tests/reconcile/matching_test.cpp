/*
 * Checks which play each scheduled cart takes from an as-run log and how the pair is judged. A
 * table of small days states the expected outcomes as text, and a second test sets Reconcile
 * against PlainMatcher, a slow model of the same rules, over random days. The model works in
 * passes whose order decides the result: exact scheduled times, break starts whose cassette comes
 * again in the break, untimed carts, then the timed carts left over. A play taken in one pass is
 * gone for the later ones.
 */
#include "reconcile/matching.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "asrun/asrun_fields.h"
#include "tests/reconcile/reconcile_fixture.h"
#include "tests/support/station_records.h"

namespace tb::reconcile {
namespace {

using namespace testing;

// One small day with its expected outcome lines. tolerance comes last with a default, so a case
// names it only to differ.
struct MatchCase {
  const char* name;
  std::vector<List> lists;
  std::vector<asrun::Record> log;
  std::vector<std::string> outcomes;
  int tolerance = 10;
};

const asrun::Record kDate = DateRecord(0x03, 0x15, 0x91);

// One break at 08:00: its first cart 1000, then 1001 and 1002.
const List kMorning{'A',
                    {Event(1, "NEWS", 90), Cart(2, "1000", Time{8, 0, 0}), Cart(3, "1001"),
                     Cart(4, "1002")}};

TEST(Reconcile, ScheduleAgainstLog) {
  // Outcome lines give the carts in schedule order, then the unscheduled plays by their place in
  // the log, counted from 1 with date records included: cart 2000 behind one date record is
  // "unscheduled 2". The offset appears only for a cart with a scheduled time. The tolerance is
  // inclusive: 10 s off is still aired, 11 s is late. Offsets wrap at midnight, so 23:59:50 aired
  // at 00:00:05 is 15 s late.
  const MatchCase cases[] = {
      {"on time, the carts after the first following it",
       {kMorning},
       {kDate, Aired("1000", Time{8, 0, 0}, Time{8, 0, 4}), Aired("1001", {}, Time{8, 0, 34}),
        Aired("1002", {}, Time{8, 1, 4})},
       {"aired A2 #1000 @08:00:04 4s", "aired A3 #1001 @08:00:34", "aired A4 #1002 @08:01:04"}},
      {"late and early past the tolerance, aired at it exactly",
       {{'A',
         {Event(1, "A", 0), Cart(2, "1000", Time{8, 0, 0}), Event(3, "B", 0),
          Cart(4, "1001", Time{9, 0, 0}), Event(5, "C", 0), Cart(6, "1002", Time{10, 0, 0}),
          Event(7, "D", 0), Cart(8, "1003", Time{11, 0, 0})}}},
       {Aired("1000", Time{8, 0, 0}, Time{8, 0, 11}), Aired("1001", Time{9, 0, 0}, Time{8, 59, 49}),
        Aired("1002", Time{10, 0, 0}, Time{10, 0, 10}),
        Aired("1003", Time{11, 0, 0}, Time{10, 59, 50})},
       {"late A2 #1000 @08:00:11 11s", "early A4 #1001 @08:59:49 -11s",
        "aired A6 #1002 @10:00:10 10s", "aired A8 #1003 @10:59:50 -10s"}},
      {"a tolerance of its own",
       {kMorning},
       {Aired("1000", Time{8, 0, 0}, Time{8, 0, 4})},
       {"late A2 #1000 @08:00:04 4s", "missed A3 #1001", "missed A4 #1002"},
       3},
      {"no tolerance at all",
       {kMorning},
       {Aired("1000", Time{8, 0, 0}, Time{8, 0, 0}), Aired("1001", {}, Time{8, 0, 30}),
        Aired("1002", {}, Time{8, 1, 0})},
       {"aired A2 #1000 @08:00:00 0s", "aired A3 #1001 @08:00:30", "aired A4 #1002 @08:01:00"},
       0},
      {"every error code, in either place; a fault outranks lateness",
       {{'A',
         {Event(1, "ERRORS", 0), Cart(2, "1000", Time{8, 0, 0}), Cart(3, "1001"), Cart(4, "1002"),
          Cart(5, "1003"), Cart(6, "1004"), Cart(7, "1005"), Cart(8, "1006"), Cart(9, "1007"),
          Cart(10, "1008")}}},
       {Aired("1000", Time{8, 0, 0}, Time{8, 1, 0}, 0x31), Aired("1001", {}, Time{8, 2, 0}, 0x00),
        Aired("1002", {}, Time{8, 3, 0}, 0x11), Aired("1003", {}, Time{8, 4, 0}, 0x32),
        Aired("1004", {}, Time{8, 5, 0}, 0x33), Aired("1005", {}, Time{8, 6, 0}, 0x40),
        Aired("1006", {}, Time{8, 7, 0}, 0x5A), Aired("1007", {}, Time{8, 8, 0}, 0xFF, 0x31),
        Aired("1008", {}, Time{8, 9, 0}, 0x00, 0x11)},
       {"fault A2 #1000 @08:01:00 60s SKIPPED", "fault A3 #1001 @08:02:00 SERVO UNLOCK",
        "fault A4 #1002 @08:03:00 TITLE", "fault A5 #1003 @08:04:00 EJECTED",
        "fault A6 #1004 @08:05:00 OVER-RIDE!", "fault A7 #1005 @08:06:00 POWER FAIL!",
        "fault A8 #1006 @08:07:00 ERROR 5Ah", "fault A9 #1007 @08:08:00 SKIPPED",
        "fault A10 #1008 @08:09:00 SERVO UNLOCK - TITLE"}},
      {"missed and unscheduled; date records and event-kind plays are no plays",
       {kMorning},
       {kDate, Aired("2000", Time{8, 0, 0}, Time{8, 0, 0}), kDate,
        Aired("1000", Time{8, 0, 0}, Time{8, 0, 2}), Aired("1002", {}, Time{8, 0, 32})},
       {"aired A2 #1000 @08:00:02 2s", "missed A3 #1001", "aired A4 #1002 @08:00:32",
        "unscheduled 2 #2000 @08:00:00"}},
      {"the same cassette twice in a day, told apart by the scheduled time",
       {{'A',
         {Event(1, "MORNING", 0), Cart(2, "1000", Time{8, 0, 0}), Event(3, "EVENING", 0),
          Cart(4, "1000", Time{20, 0, 0})}}},
       {Aired("1000", Time{20, 0, 0}, Time{20, 0, 3}), Aired("1000", Time{8, 0, 0}, Time{8, 0, 1})},
       {"aired A2 #1000 @08:00:01 1s", "aired A4 #1000 @20:00:03 3s"}},
      {"... and by the nearest time when the log carries none",
       {{'A',
         {Event(1, "MORNING", 0), Cart(2, "1000", Time{8, 0, 0}), Event(3, "EVENING", 0),
          Cart(4, "1000", Time{20, 0, 0})}}},
       {Aired("1000", {}, Time{20, 0, 3}), Aired("1000", {}, Time{7, 59, 40})},
       {"early A2 #1000 @07:59:40 -20s", "aired A4 #1000 @20:00:03 3s"}},
      {"a cart takes the first play after its break's start, never one before",
       {kMorning},
       {Aired("1001", {}, Time{7, 0, 0}), Aired("1000", Time{8, 0, 0}, Time{8, 0, 1}),
        Aired("1002", {}, Time{8, 0, 31}), Aired("1001", {}, Time{8, 1, 1}),
        Aired("1001", {}, Time{9, 0, 0})},
       {"aired A2 #1000 @08:00:01 1s", "aired A3 #1001 @08:01:01", "aired A4 #1002 @08:00:31",
        "unscheduled 1 #1001 @07:00:00", "unscheduled 5 #1001 @09:00:00"}},
      {"a break whose first cart was missed still starts at its time",
       {kMorning},
       {Aired("1001", {}, Time{7, 59, 0}), Aired("1001", {}, Time{8, 0, 5})},
       {"missed A2 #1000", "aired A3 #1001 @08:00:05", "missed A4 #1002",
        "unscheduled 1 #1001 @07:59:00"}},
      {"two lists: each cart follows its own break",
       {kMorning,
        {'B', {Event(1, "NOON", 60), Cart(2, "2000", Time{12, 0, 0}), Cart(3, "1001")}}},
       {Aired("1000", Time{8, 0, 0}, Time{8, 0, 1}), Aired("1001", {}, Time{12, 0, 32}),
        Aired("2000", Time{12, 0, 0}, Time{12, 0, 2}), Aired("1001", {}, Time{8, 0, 31})},
       {"aired A2 #1000 @08:00:01 1s", "aired A3 #1001 @08:00:31", "missed A4 #1002",
        "aired B2 #2000 @12:00:02 2s", "aired B3 #1001 @12:00:32"}},
      {"across midnight",
       {{'D',
         {Event(1, "LATE NIGHT", 0), Cart(2, "1000", Time{23, 59, 50}), Cart(3, "1001"),
          Event(4, "SIGN OFF", 0), Cart(5, "1002", Time{0, 10, 0}),
          Cart(6, "1003", Time{0, 0, 0})}}},
       {Aired("1000", Time{23, 59, 50}, Time{0, 0, 5}), Aired("1001", {}, Time{0, 0, 35}),
        Aired("1002", Time{0, 10, 0}, Time{0, 9, 52}),
        Aired("1003", Time{0, 0, 0}, Time{23, 59, 45})},
       {"late D2 #1000 @00:00:05 15s", "aired D3 #1001 @00:00:35", "aired D5 #1002 @00:09:52 -8s",
        "early D6 #1003 @23:59:45 -15s"}},
      {"event records give titles and nothing else; carts before any time take the log's order",
       {{'A', {Event(1, "OPEN", 0), Cart(2, "1000"), Event(3, "EMPTY", 0), Cart(4, "1000")}},
        {'B', {Event(1, "ONLY EVENTS", 60), Event(2, "MORE", 60)}}},
       {Aired("1000", {}, Time{6, 0, 0}), Aired("1000", {}, Time{6, 0, 30})},
       {"aired A2 #1000 @06:00:00", "aired A4 #1000 @06:00:30"}},
      {"an empty log", {kMorning}, {}, {"missed A2 #1000", "missed A3 #1001", "missed A4 #1002"}},
      {"a break's first cart takes its play before the same cassette later in its break",
       {{'A', {Event(1, "TWICE", 60), Cart(2, "1000", Time{8, 0, 0}), Cart(3, "1000")}}},
       {Aired("1000", {}, Time{8, 0, 2}), Aired("1000", {}, Time{8, 0, 32})},
       {"aired A2 #1000 @08:00:02 2s", "aired A3 #1000 @08:00:32"}},
      {"... and the break then starts when it aired, for every cart in it",
       {{'A',
         {Event(1, "LATE", 60), Cart(2, "1000", Time{8, 0, 0}), Cart(3, "2000"),
          Cart(4, "1000")}}},
       {Aired("2000", {}, Time{8, 0, 50}), Aired("1000", {}, Time{8, 1, 0}),
        Aired("2000", {}, Time{8, 1, 30}), Aired("1000", {}, Time{8, 2, 0})},
       {"late A2 #1000 @08:01:00 60s", "aired A3 #2000 @08:01:30", "aired A4 #1000 @08:02:00",
        "unscheduled 1 #2000 @08:00:50"}},
  };
  for (const MatchCase& c : cases) {
    EXPECT_EQ(Outcomes(Reconciled(c.lists, c.log, c.tolerance)), c.outcomes) << c.name;
  }
}

// The rules of matching.h followed literally: every cart looks through every play of its
// cassette in log order. The indexed matcher must take the same plays.
class PlainMatcher {
 public:
  // Both arguments are kept by reference and must outlive the matcher. Plays are stored as
  // positions in the whole log, with date records skipped but still counted, so the numbers
  // compare directly with those of Reconcile.
  PlainMatcher(const std::vector<ScheduledCart>& schedule, const std::vector<asrun::Record>& log)
      : schedule_(schedule), log_(log), took_(schedule.size()) {
    for (std::size_t r = 0; r < log.size(); ++r)
      if (log[r][asrun::kKind] != asrun::kDateRecord) plays_.push_back(r);
    taken_.assign(log.size(), false);
  }

  Reconciliation Run() {
    const std::size_t n = schedule_.size();
    // First pass: a play that logs the cart's own scheduled time. Every match ranks 0, which
    // leaves the earliest in the log. With 1000 set for 08:00:00 and 20:00:00 and the evening play
    // logged first, each cart still gets its own.
    for (std::size_t c = 0; c < n; ++c)
      if (schedule_[c].scheduled) Take(c, Best(c, [&](std::size_t r) -> std::optional<int> {
        if (asrun::TimeAt(log_[r], asrun::kScheduledSeconds) == schedule_[c].scheduled) return 0;
        return std::nullopt;
      }));
    // Marks a break's first cart when an untimed cart in that break has the same cassette, as the
    // two would compete for the same plays.
    std::vector<bool> leads(n, false);
    for (const ScheduledCart& cart : schedule_)
      if (!cart.scheduled && cart.breakStart && schedule_[*cart.breakStart].cassette == cart.cassette)
        leads[*cart.breakStart] = true;
    // Marked carts choose before the untimed ones. Take 1000 at 08:00:00 followed by an untimed
    // 1000, with plays at 08:00:02 and 08:00:32 that log no scheduled time: the first cart gets
    // 08:00:02. Without this pass the second would take it, and the first would be left with
    // 08:00:32 and count as late.
    for (std::size_t c = 0; c < n; ++c)
      if (leads[c] && !took_[c]) Take(c, Nearest(c));
    for (std::size_t c = 0; c < n; ++c) {
      if (schedule_[c].scheduled) continue;
      std::optional<int> start;
      if (std::optional<std::size_t> b = schedule_[c].breakStart) {
        // The break starts when its first cart aired, or at the scheduled time if that cart has no
        // play yet or its play has no time. breakStart must point at a cart with a scheduled time,
        // which is dereferenced here. If the first cart was set for 08:00:00 but aired at
        // 08:01:00, a play at 08:00:50 is too early and one at 08:01:30 ranks 30.
        start = took_[*b] && When(*took_[*b]) ? When(*took_[*b])
                                               : playlist::InSeconds(*schedule_[*b].scheduled);
      }
      // With no break start every play ranks 0 and the log's order decides. Otherwise a play with
      // no time ranks last, so it is taken only when no timed play qualifies.
      Take(c, Best(c, [&](std::size_t r) -> std::optional<int> {
        if (!start) return 0;
        if (!When(r)) return kUntimed;
        // ClockDifference reaches at most 43199 s forward, so a play twelve hours or more after
        // the start counts as before it and is refused.
        int after = ClockDifference(*start, *When(r));
        return after < 0 ? std::nullopt : std::optional<int>(after);
      }));
    }
    // Timed carts still without a play take the nearest one left, before or after their time. A
    // cart set for 08:00:00 with plays at 20:00:03 and 07:59:40 takes the second, 20 s off against
    // 43197 s round the clock.
    for (std::size_t c = 0; c < n; ++c)
      if (schedule_[c].scheduled && !took_[c]) Take(c, Nearest(c));
    Reconciliation result;
    // Each cart is given Missed whatever it took, because the comparison reads only play and
    // unscheduled.
    for (std::size_t c = 0; c < n; ++c) result.carts.push_back({Status::Missed, took_[c], {}});
    for (std::size_t r : plays_)
      if (!taken_[r]) result.unscheduled.push_back(r);
    return result;
  }

 private:
  static constexpr int kUntimed = std::numeric_limits<int>::max();

  // Seconds since midnight at which a play counts as aired: its actual time, else the scheduled
  // time it logs, else nothing.
  std::optional<int> When(std::size_t r) const {
    auto actual = asrun::TimeAt(log_[r], asrun::kActualSeconds);
    auto scheduled = asrun::TimeAt(log_[r], asrun::kScheduledSeconds);
    if (actual) return playlist::InSeconds(*actual);
    if (scheduled) return playlist::InSeconds(*scheduled);
    return std::nullopt;
  }

  // Finds the untaken play of the cart's cassette with the lowest rank. A rank of nothing refuses
  // the play, which is not the same as ranking it last.
  template <typename Rank>
  std::optional<std::size_t> Best(std::size_t c, Rank rank) const {
    std::optional<std::size_t> best;
    // Wider than int, so that a play ranked kUntimed is still below the start value and can be
    // taken when there is no better one.
    long long bestRank = std::numeric_limits<long long>::max();
    for (std::size_t r : plays_) {
      if (taken_[r] || asrun::CassetteText(log_[r]) != schedule_[c].cassette) continue;
      std::optional<int> k = rank(r);
      // Strictly less, so of equal ranks the play earlier in the log stays.
      if (k && *k < bestRank) {
        best = r;
        bestRank = *k;
      }
    }
    return best;
  }

  // For timed carts only, as scheduled is dereferenced. The sign is dropped: 5 s early and 5 s
  // late rank the same, and the log's order settles it.
  std::optional<std::size_t> Nearest(std::size_t c) const {
    int time = playlist::InSeconds(*schedule_[c].scheduled);
    return Best(c, [&](std::size_t r) -> std::optional<int> {
      return When(r) ? std::abs(ClockDifference(time, *When(r))) : kUntimed;
    });
  }

  // Records the pair on both sides, so that no play serves two carts. Without a play the cart
  // stays open and a later pass may try again.
  void Take(std::size_t c, std::optional<std::size_t> r) {
    if (!r) return;
    taken_[*r] = true;
    took_[c] = r;
  }

  const std::vector<ScheduledCart>& schedule_;
  const std::vector<asrun::Record>& log_;
  std::vector<std::size_t> plays_;
  std::vector<bool> taken_;
  std::vector<std::optional<std::size_t>> took_;
};

TEST(Reconcile, IndexedMatchingTakesThePlaysTheRulesGive) {
  // Small days of two cassettes, times crowded round a few moments (midnight among them) so
  // that ties, wraps and plays with no time come up often.
  std::mt19937 random(22);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const int moments[] = {0, 8 * 3600, 8 * 3600 + 20, 20 * 3600, 86400 - 15};
  auto someTime = [&] {
    // Moves a moment by -10 to +30 s. Adding 86400 before the remainder keeps the value from going
    // negative: 0 - 10 becomes 86390, which is 23:59:50.
    int t = (moments[pick(5)] + pick(41) - 10 + 86400) % 86400;
    return Time{t / 3600, t / 60 % 60, t % 60};
  };
  const std::string cassettes[] = {"1000", "1001"};
  // The seed is fixed, so the day number in a failure message leads to the same day when the same
  // build runs again.
  for (int day = 0; day < 3000; ++day) {
    std::vector<std::string> records;
    for (int i = 0, n = 1 + pick(8); i < n; ++i) {
      const int number = static_cast<int>(records.size()) + 1;
      if (pick(4) == 0) {
        records.push_back(Event(number, "BREAK", 60));
      } else {
        records.push_back(Cart(number, cassettes[pick(2)],
                               pick(3) == 0 ? std::optional<Time>(someTime()) : std::nullopt));
      }
    }
    std::vector<asrun::Record> log;
    for (int i = 0, n = pick(10); i < n; ++i) {
      if (pick(8) == 0) log.push_back(DateRecord(0x03, 0x15, 0x91));
      std::optional<Time> scheduled = pick(3) == 0 ? std::optional<Time>(someTime()) : std::nullopt;
      std::optional<Time> actual = pick(6) == 0 ? std::nullopt : std::optional<Time>(someTime());
      log.push_back(Aired(cassettes[pick(2)], scheduled, actual));
    }
    const std::vector<ScheduledCart> schedule = Schedule({{'A', records}});
    const Reconciliation indexed = Reconcile(schedule, log, 10);
    const Reconciliation plain = PlainMatcher(schedule, log).Run();
    ASSERT_EQ(indexed.carts.size(), plain.carts.size());
    for (std::size_t c = 0; c < plain.carts.size(); ++c)
      ASSERT_EQ(indexed.carts[c].play, plain.carts[c].play) << "day " << day << ", cart " << c;
    ASSERT_EQ(indexed.unscheduled, plain.unscheduled) << "day " << day;
  }
}

TEST(Reconcile, ClockDifferenceRoundTheClock) {
  // Seconds from the first time to the second, the shorter way round the clock: 86395 to 5 is
  // -86390, and adding 86400 gives 10. Exactly half a day counts as backwards, so results run from
  // -43200 to 43199.
  const std::pair<std::pair<int, int>, int> cases[] = {
      {{0, 10}, 10},          {{10, 0}, -10},          {{86395, 5}, 10},
      {{5, 86395}, -10},      {{0, 43199}, 43199},     {{0, 43200}, -43200},
  };
  for (const auto& [times, difference] : cases) {
    EXPECT_EQ(ClockDifference(times.first, times.second), difference)
        << times.first << " to " << times.second;
  }
}

TEST(Reconcile, ExceptionsAndCounts) {
  DayReconciliation clean = Reconciled({kMorning}, {Aired("1000", Time{8, 0, 0}, Time{8, 0, 1}),
                                                    Aired("1001", {}, Time{8, 0, 31}),
                                                    Aired("1002", {}, Time{8, 1, 1})});
  EXPECT_FALSE(clean.HasExceptions());
  EXPECT_EQ(clean.Count(Status::Aired), 3);

  // The three carts air here as in the clean day, so only cassette 9999, in no list, can cause the
  // exception.
  DayReconciliation extra = Reconciled({kMorning}, {Aired("1000", Time{8, 0, 0}, Time{8, 0, 1}),
                                                    Aired("1001", {}, Time{8, 0, 31}),
                                                    Aired("1002", {}, Time{8, 1, 1}),
                                                    Aired("9999", {}, Time{8, 1, 31})});
  EXPECT_TRUE(extra.HasExceptions()) << "an unscheduled play is an exception too";
  EXPECT_EQ(extra.Count(Status::Unscheduled), 1);
}

}  // namespace
}  // namespace tb::reconcile
