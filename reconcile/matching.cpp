#include "reconcile/matching.h"

#include <cstdlib>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "asrun/asrun_fields.h"

namespace tb::reconcile {

namespace {

constexpr int kDay = 24 * 3600;

struct Play {
  std::size_t record;
  std::optional<int> when;  // the actual time, else the scheduled one, round the clock
};

std::optional<int> Seconds(const std::optional<playlist::BcdTime>& t) {
  if (!t) return std::nullopt;
  return playlist::InSeconds(*t);
}

int RoundTheClock(int seconds) { return (seconds % kDay + kDay) % kDay; }

// The untaken plays of one cassette, indexed for each way a cart looks for its play. Plays are
// numbered in log order, so among equals the smallest number is the first in the log.
class Pool {
 public:
  void Add(std::size_t p, const Play& play) {
    all_.insert(p);
    if (play.when) {
      timed_.insert({*play.when, p});
    } else {
      untimed_.insert(p);
    }
  }

  void Remove(std::size_t p, const Play& play) {
    all_.erase(p);
    if (play.when) {
      timed_.erase({*play.when, p});
    } else {
      untimed_.erase(p);
    }
  }

  std::optional<std::size_t> First() const { return FirstOf(all_); }

  // The play least after `start` (less than twelve hours later), else the first without a time.
  std::optional<std::size_t> FirstAfter(int start) const {
    start = RoundTheClock(start);
    if (!timed_.empty()) {
      auto it = timed_.lower_bound({start, 0});
      if (it == timed_.end()) it = timed_.begin();
      if (ClockDifference(start, it->first) >= 0) return it->second;
    }
    return FirstOf(untimed_);
  }

  // The play nearest to `time` either way round the clock, else the first without a time.
  std::optional<std::size_t> Nearest(int time) const {
    time = RoundTheClock(time);
    if (timed_.empty()) return FirstOf(untimed_);
    auto next = timed_.lower_bound({time, 0});
    auto before = next == timed_.begin() ? std::prev(timed_.end()) : std::prev(next);
    before = timed_.lower_bound({before->first, 0});  // the first in the log at that time
    if (next == timed_.end()) next = timed_.begin();
    int nextDistance = std::abs(ClockDifference(time, next->first));
    int beforeDistance = std::abs(ClockDifference(time, before->first));
    if (beforeDistance < nextDistance ||
        (beforeDistance == nextDistance && before->second < next->second)) {
      return before->second;
    }
    return next->second;
  }

 private:
  static std::optional<std::size_t> FirstOf(const std::set<std::size_t>& plays) {
    if (plays.empty()) return std::nullopt;
    return *plays.begin();
  }

  std::set<std::size_t> all_;
  std::set<std::pair<int, std::size_t>> timed_;  // by their time round the clock
  std::set<std::size_t> untimed_;
};

// A cassette and a scheduled time, hours, minutes and seconds as decoded.
using CassetteAtTime = std::tuple<std::string, int, int, int>;

CassetteAtTime AtTime(const std::string& cassette, const playlist::BcdTime& t) {
  return {cassette, t.hours, t.minutes, t.seconds};
}

// Every play of a cassette that carries one scheduled time, in log order, and the first of
// them not yet taken.
struct SameTimePlays {
  std::vector<std::size_t> plays;
  std::size_t next = 0;
};

class Matcher {
 public:
  Matcher(const std::vector<ScheduledCart>& schedule, const std::vector<asrun::Record>& log)
      : schedule_(schedule), when_(log.size()) {
    result_.carts.resize(schedule.size());
    plays_.reserve(log.size());
    for (std::size_t r = 0; r < log.size(); ++r) {
      if (log[r][asrun::kKind] == asrun::kDateRecord) continue;
      const std::string cassette = asrun::CassetteText(log[r]);
      std::optional<playlist::BcdTime> scheduled = asrun::TimeAt(log[r], asrun::kScheduledSeconds);
      std::optional<int> actual = Seconds(asrun::TimeAt(log[r], asrun::kActualSeconds));
      when_[r] = actual ? actual : Seconds(scheduled);
      Play play{r, when_[r] ? std::optional<int>(RoundTheClock(*when_[r])) : std::nullopt};
      if (scheduled) sameTime_[AtTime(cassette, *scheduled)].plays.push_back(plays_.size());
      pools_[cassette].Add(plays_.size(), play);
      plays_.push_back(play);
    }
  }

  Reconciliation Run() {
    for (std::size_t c = 0; c < schedule_.size(); ++c)
      if (schedule_[c].scheduled) Take(c, SameScheduledTime(c));
    const std::vector<bool> leadsItsOwn = LeadsItsOwnCassette();
    for (std::size_t c = 0; c < schedule_.size(); ++c)
      if (leadsItsOwn[c] && !result_.carts[c].play) Take(c, Nearest(c));
    for (std::size_t c = 0; c < schedule_.size(); ++c)
      if (!schedule_[c].scheduled) Take(c, FirstAfter(c, BreakStartTime(c)));
    for (std::size_t c = 0; c < schedule_.size(); ++c)
      if (schedule_[c].scheduled && !result_.carts[c].play) Take(c, Nearest(c));
    std::vector<bool> taken(when_.size(), false);
    for (const CartOutcome& cart : result_.carts)
      if (cart.play) taken[*cart.play] = true;
    for (const Play& play : plays_)
      if (!taken[play.record]) result_.unscheduled.push_back(play.record);
    return std::move(result_);
  }

 private:
  Pool* PoolOf(std::size_t cart) {
    auto it = pools_.find(schedule_[cart].cassette);
    return it == pools_.end() ? nullptr : &it->second;
  }

  // Only this pass takes plays yet, and each from the front of its own list.
  std::optional<std::size_t> SameScheduledTime(std::size_t cart) {
    auto it = sameTime_.find(AtTime(schedule_[cart].cassette, *schedule_[cart].scheduled));
    if (it == sameTime_.end() || it->second.next == it->second.plays.size()) return std::nullopt;
    return it->second.plays[it->second.next++];
  }

  // By cart: a break's first cart whose cassette also follows it in its break. It looks for
  // its play before they do, which would otherwise take the play that aired as it.
  std::vector<bool> LeadsItsOwnCassette() const {
    std::vector<bool> leads(schedule_.size(), false);
    for (const ScheduledCart& cart : schedule_) {
      if (cart.scheduled || !cart.breakStart) continue;
      if (schedule_[*cart.breakStart].cassette == cart.cassette) leads[*cart.breakStart] = true;
    }
    return leads;
  }

  std::optional<int> BreakStartTime(std::size_t cart) const {
    if (!schedule_[cart].breakStart) return std::nullopt;
    std::size_t first = *schedule_[cart].breakStart;
    const std::optional<std::size_t>& took = result_.carts[first].play;
    if (took && when_[*took]) return when_[*took];
    return Seconds(schedule_[first].scheduled);
  }

  std::optional<std::size_t> FirstAfter(std::size_t cart, std::optional<int> start) {
    const Pool* pool = PoolOf(cart);
    if (!pool) return std::nullopt;
    return start ? pool->FirstAfter(*start) : pool->First();
  }

  std::optional<std::size_t> Nearest(std::size_t cart) {
    const Pool* pool = PoolOf(cart);
    if (!pool) return std::nullopt;
    return pool->Nearest(playlist::InSeconds(*schedule_[cart].scheduled));
  }

  void Take(std::size_t cart, std::optional<std::size_t> play) {
    if (!play) return;
    const Play& p = plays_[*play];
    pools_.at(schedule_[cart].cassette).Remove(*play, p);
    result_.carts[cart].play = p.record;
  }

  const std::vector<ScheduledCart>& schedule_;
  std::vector<Play> plays_;                                 // in log order
  std::unordered_map<std::string, Pool> pools_;              // by cassette
  std::map<CassetteAtTime, SameTimePlays> sameTime_;
  std::vector<std::optional<int>> when_;                    // by log record, as the log has it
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
