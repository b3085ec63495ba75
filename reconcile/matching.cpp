#include "reconcile/matching.h"

#include <cstdlib>
#include <limits>
#include <string>
#include <unordered_map>

#include "asrun/asrun_fields.h"

namespace tb::reconcile {

namespace {

constexpr int kDay = 24 * 3600;

struct Play {
  std::size_t record;
  std::optional<playlist::BcdTime> scheduled;
  std::optional<int> actual;  // seconds since midnight
  std::optional<int> when;    // the actual time, else the scheduled one
};

std::optional<int> Seconds(const std::optional<playlist::BcdTime>& t) {
  if (!t) return std::nullopt;
  return playlist::InSeconds(*t);
}

class Matcher {
 public:
  Matcher(const std::vector<ScheduledCart>& schedule, const std::vector<asrun::Record>& log)
      : schedule_(schedule), taken_(log.size(), false), when_(log.size()) {
    result_.carts.resize(schedule.size());
    plays_.reserve(log.size());
    playsOf_.reserve(log.size());
    for (std::size_t r = 0; r < log.size(); ++r) {
      if (log[r][asrun::kKind] == asrun::kDateRecord) continue;
      Play play{r, asrun::TimeAt(log[r], asrun::kScheduledSeconds),
                Seconds(asrun::TimeAt(log[r], asrun::kActualSeconds)), std::nullopt};
      play.when = play.actual ? play.actual : Seconds(play.scheduled);
      when_[r] = play.when;
      playsOf_[asrun::CassetteText(log[r])].push_back(plays_.size());
      plays_.push_back(play);
    }
  }

  Reconciliation Run() {
    for (std::size_t c = 0; c < schedule_.size(); ++c)
      if (schedule_[c].scheduled) Take(c, SameScheduledTime(c));
    for (std::size_t c = 0; c < schedule_.size(); ++c)
      if (!schedule_[c].scheduled) Take(c, FirstAfter(c, BreakStartTime(c)));
    for (std::size_t c = 0; c < schedule_.size(); ++c)
      if (schedule_[c].scheduled && !result_.carts[c].play) Take(c, Nearest(c));
    for (const Play& play : plays_)
      if (!taken_[play.record]) result_.unscheduled.push_back(play.record);
    return std::move(result_);
  }

 private:
  // Among the untaken plays of the cart's cassette, the one that ranks lowest (the first in
  // log order of equals); none when every rank is empty.
  template <typename Rank>
  std::optional<std::size_t> Best(std::size_t cart, Rank rank) const {
    std::optional<std::size_t> best;
    auto it = playsOf_.find(schedule_[cart].cassette);
    if (it == playsOf_.end()) return best;
    long long bestRank = std::numeric_limits<long long>::max();
    for (std::size_t p : it->second) {
      if (taken_[plays_[p].record]) continue;
      std::optional<long long> r = rank(plays_[p]);
      if (r && *r < bestRank) {
        best = p;
        bestRank = *r;
      }
    }
    return best;
  }

  std::optional<std::size_t> SameScheduledTime(std::size_t cart) const {
    return Best(cart, [&](const Play& p) -> std::optional<long long> {
      if (p.scheduled == schedule_[cart].scheduled) return 0;
      return std::nullopt;
    });
  }

  std::optional<int> BreakStartTime(std::size_t cart) const {
    if (!schedule_[cart].breakStart) return std::nullopt;
    std::size_t first = *schedule_[cart].breakStart;
    const std::optional<std::size_t>& took = result_.carts[first].play;
    if (took && when_[*took]) return when_[*took];
    return Seconds(schedule_[first].scheduled);
  }

  // Plays without a time rank after all others.
  static long long Untimed() { return std::numeric_limits<long long>::max() - 1; }

  std::optional<std::size_t> FirstAfter(std::size_t cart, std::optional<int> start) const {
    return Best(cart, [&](const Play& p) -> std::optional<long long> {
      if (!start || !p.when) return start ? Untimed() : 0;
      int after = ClockDifference(*start, *p.when);
      if (after < 0) return std::nullopt;
      return after;
    });
  }

  std::optional<std::size_t> Nearest(std::size_t cart) const {
    int scheduled = playlist::InSeconds(*schedule_[cart].scheduled);
    return Best(cart, [&](const Play& p) -> std::optional<long long> {
      if (!p.when) return Untimed();
      return std::abs(ClockDifference(scheduled, *p.when));
    });
  }

  void Take(std::size_t cart, std::optional<std::size_t> play) {
    if (!play) return;
    const Play& p = plays_[*play];
    taken_[p.record] = true;
    result_.carts[cart].play = p.record;
  }

  const std::vector<ScheduledCart>& schedule_;
  std::vector<Play> plays_;
  std::unordered_map<std::string, std::vector<std::size_t>> playsOf_;  // plays in log order
  std::vector<bool> taken_;                                  // by log record
  std::vector<std::optional<int>> when_;                     // by log record
  Reconciliation result_;
};

void Judge(const ScheduledCart& cart, const asrun::Record& play, int tolerance,
           CartOutcome& outcome) {
  std::optional<int> actual = Seconds(asrun::TimeAt(play, asrun::kActualSeconds));
  if (cart.scheduled && actual) {
    outcome.offset = ClockDifference(playlist::InSeconds(*cart.scheduled), *actual);
  }
  if (play[asrun::kError1] != asrun::kNoError || play[asrun::kError2] != asrun::kNoError) {
    outcome.status = Status::Fault;
  } else if (outcome.offset && *outcome.offset > tolerance) {
    outcome.status = Status::Late;
  } else if (outcome.offset && *outcome.offset < -tolerance) {
    outcome.status = Status::Early;
  } else {
    outcome.status = Status::Aired;
  }
}

}  // namespace

std::string_view StatusWord(Status status) {
  switch (status) {
    case Status::Aired: return "aired";
    case Status::Late: return "late";
    case Status::Early: return "early";
    case Status::Fault: return "fault";
    case Status::Missed: return "missed";
    case Status::Unscheduled: return "unscheduled";
  }
  return "";
}

int ClockDifference(int a, int b) {
  int d = ((b - a) % kDay + kDay) % kDay;
  return d >= kDay / 2 ? d - kDay : d;
}

Reconciliation Reconcile(const std::vector<ScheduledCart>& schedule,
                         const std::vector<asrun::Record>& log, int tolerance) {
  Reconciliation result = Matcher(schedule, log).Run();
  for (std::size_t c = 0; c < schedule.size(); ++c) {
    CartOutcome& outcome = result.carts[c];
    if (outcome.play) Judge(schedule[c], log[*outcome.play], tolerance, outcome);
  }
  return result;
}

}  // namespace tb::reconcile
