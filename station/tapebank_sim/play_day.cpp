#include "station/tapebank_sim/play_day.h"

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <string_view>
#include <utility>

#include "record_layouts/asrun_record.h"
#include "record_layouts/playlist_record.h"

namespace tb::tapebank {

namespace {

constexpr int kSecondsPerDay = 24 * 3600;
constexpr int kDayStart = 6 * 3600;  // where a day without any scheduled time begins
constexpr std::array<std::uint8_t, 6> kErrorCodes = {asrun::kSkipped,   asrun::kEjected,
                                                     asrun::kServoUnlock, asrun::kTitleError,
                                                     asrun::kOverRide,  asrun::kPowerFail};

// std::mt19937's sequence is fixed by the standard; reduced by hand so that the log does not
// depend on the library's distributions.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}
  int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }

 private:
  std::mt19937 engine_;
};

asrun::Record BlankRecord(std::uint8_t kind, const DateTime& date) {
  asrun::Record r;
  r.fill(playlist::kNone);
  r[asrun::kKind] = kind;
  r[asrun::kLogDay] = playlist::PackedBcd(date.day % 100);
  r[asrun::kLogMonth] = playlist::PackedBcd(date.month % 100);
  r[asrun::kLogYear] = playlist::PackedBcd(date.year % 100);
  return r;
}

void PutClock(asrun::Record& r, std::size_t secondsOffset, int secondOfDay) {
  r[secondsOffset] = playlist::PackedBcd(secondOfDay % 60);
  r[secondsOffset + 1] = playlist::PackedBcd(secondOfDay / 60 % 60);
  r[secondsOffset + 2] = playlist::PackedBcd(secondOfDay / 3600 % 24);
}

// The carts that follow the event record at `at`, up to the next event.
int CartsAfter(const std::vector<std::string_view>& records, std::size_t at) {
  int carts = 0;
  for (std::size_t i = at + 1; i < records.size() && !playlist::IsEvent(records[i]); ++i)
    if (playlist::IsCart(records[i])) ++carts;
  return carts;
}

// Up to `count` of the candidates, all different, in ascending order.
std::vector<std::size_t> Pick(std::vector<std::size_t> candidates, std::uint32_t count, Dice& dice) {
  std::size_t picked = std::min<std::size_t>(count, candidates.size());
  for (std::size_t i = 0; i < picked; ++i) {
    std::size_t j = i + static_cast<std::size_t>(dice.Below(static_cast<int>(candidates.size() - i)));
    std::swap(candidates[i], candidates[j]);
  }
  candidates.resize(picked);
  std::sort(candidates.begin(), candidates.end());
  return candidates;
}

bool Has(const std::vector<std::size_t>& sorted, std::size_t value) {
  return std::binary_search(sorted.begin(), sorted.end(), value);
}

// Where a cart of the day stands.
struct CartPlace {
  std::size_t list;
  int record;  // from 1
  std::string cassette;
  bool timed;  // it carries its break's scheduled time
};

std::vector<CartPlace> CartsOfTheDay(const std::vector<std::vector<std::string_view>>& lists) {
  std::vector<CartPlace> carts;
  for (std::size_t l = 0; l < lists.size(); ++l) {
    for (std::size_t i = 0; i < lists[l].size(); ++i) {
      std::string_view rec = lists[l][i];
      if (!playlist::IsCart(rec)) continue;
      carts.push_back({l, static_cast<int>(i + 1), playlist::CartId(rec),
                       playlist::ClockAt(rec, playlist::kTime).has_value()});
    }
  }
  return carts;
}

// The faults asked for are placed with dice of their own, so that the machine's own dice roll
// exactly as they do without them.
class FaultPlan {
 public:
  FaultPlan(const std::vector<CartPlace>& carts, const Faults& faults, std::uint32_t seed)
      : dice_(seed ^ 0x5EEDFA17u), faults_(faults) {
    std::vector<std::size_t> timed, all;
    for (std::size_t c = 0; c < carts.size(); ++c) {
      if (carts[c].timed) timed.push_back(c);
      all.push_back(c);
    }
    late_ = Pick(timed, faults.late, dice_);
    std::vector<std::size_t> others;
    for (std::size_t c : all)
      if (!Has(late_, c)) others.push_back(c);
    missed_ = Pick(others, faults.missed, dice_);
  }

  bool Missed(std::size_t cart) const { return Has(missed_, cart); }
  bool Late(std::size_t cart) const { return Has(late_, cart); }
  int LateSeconds() { return 61 + dice_.Below(180); }
  std::uint32_t Faulty() const { return faults_.faulty; }
  Dice& dice() { return dice_; }

 private:
  Dice dice_;
  Faults faults_;
  std::vector<std::size_t> late_;
  std::vector<std::size_t> missed_;
};

class Machine {
 public:
  Machine(const PlayOptions& options, const Faults& faults, std::vector<CartPlace> carts)
      : options_(options), dice_(options.seed), carts_(std::move(carts)),
        plan_(carts_, faults, options.seed) {
    Append(BlankRecord(asrun::kDateRecord, options.date));
  }

  void Play(const std::vector<std::string_view>& records) {
    for (std::size_t i = 0; i < records.size(); ++i) {
      std::string_view rec = records[i];
      if (playlist::IsEvent(rec)) {
        title_ = playlist::Title(rec);
        std::optional<playlist::BcdTime> length = playlist::ClockAt(rec, playlist::kDuration);
        int carts = CartsAfter(records, i);
        // An event without a running time leaves each cart's length to chance.
        cartSeconds_ = length && carts > 0 ? playlist::InSeconds(*length) / carts : 0;
      } else if (playlist::IsCart(rec)) {
        std::size_t cart = nextCart_++;
        if (plan_.Missed(cart)) {
          PlayCart(rec, cart);
          Note(MadeFault::Kind::Missed, cart);
        } else if (log_.bytes.size() < asrun::kMaxRecords * asrun::kRecordSize) {
          Append(PlayCart(rec, cart));
          logged_.push_back(cart);
        } else {
          ++log_.cartsNotLogged;
        }
      }
    }
  }

  // Error codes on carts that played cleanly and start no late break.
  DayLog Finish() {
    std::vector<std::size_t> clean;
    for (std::size_t play = 0; play < logged_.size(); ++play) {
      std::size_t at = (play + 1) * asrun::kRecordSize;
      bool noError = static_cast<std::uint8_t>(log_.bytes[at + asrun::kError1]) == asrun::kNoError &&
                     static_cast<std::uint8_t>(log_.bytes[at + asrun::kError2]) == asrun::kNoError;
      if (noError && !plan_.Late(logged_[play])) clean.push_back(play);
    }
    for (std::size_t play : Pick(clean, plan_.Faulty(), plan_.dice())) {
      std::uint8_t code = kErrorCodes[static_cast<std::size_t>(plan_.dice().Below(kErrorCodes.size()))];
      log_.bytes[(play + 1) * asrun::kRecordSize + asrun::kError1] = static_cast<char>(code);
      Note(MadeFault::Kind::Faulty, logged_[play]).error = code;
    }
    std::sort(log_.faults.begin(), log_.faults.end(), [](const MadeFault& a, const MadeFault& b) {
      return std::pair(a.list, a.record) < std::pair(b.list, b.record);
    });
    return log_;
  }

 private:
  void Append(const asrun::Record& r) { log_.bytes.append(r.begin(), r.end()); }

  MadeFault& Note(MadeFault::Kind kind, std::size_t cart) {
    const CartPlace& place = carts_[cart];
    log_.faults.push_back({kind, place.list, place.record, place.cassette});
    return log_.faults.back();
  }

  // The play record of a cart; a missed cart rolls the same dice, so the plays after it keep
  // theirs.
  asrun::Record PlayCart(std::string_view cart, std::size_t place) {
    asrun::Record r = BlankRecord(asrun::kEventKind, options_.date);
    std::copy(cart.begin() + 1, cart.begin() + 1 + playlist::kNumberLength, r.begin() + 1);
    std::copy(cart.begin() + playlist::kTimeSeconds, cart.begin() + playlist::kTimeHours + 1,
              r.begin() + asrun::kScheduledSeconds);
    std::string_view id = playlist::CartIdField(cart);
    std::copy(id.begin(), id.end(), r.begin() + asrun::kCassette);
    std::copy(title_.begin(), title_.end(), r.begin() + asrun::kTitle);

    std::optional<playlist::BcdTime> scheduled = playlist::ClockAt(cart, playlist::kTime);
    int start = scheduled ? playlist::InSeconds(*scheduled) + dice_.Below(5)
                          : (next_ ? *next_ : kDayStart);
    if (plan_.Late(place)) {
      int late = plan_.LateSeconds();
      start += late;
      Note(MadeFault::Kind::Late, place).lateSeconds = start - playlist::InSeconds(*scheduled);
    }
    start %= kSecondsPerDay;
    PutClock(r, asrun::kActualSeconds, start);

    int length = cartSeconds_ > 0 ? cartSeconds_ : 10 + dice_.Below(80);
    r[asrun::kDurationFrames] = playlist::PackedBcd(dice_.Below(asrun::kFramesPerSecond));
    r[asrun::kDurationSeconds] = playlist::PackedBcd(length % 60);
    r[asrun::kDurationMinutes] = playlist::PackedBcd(length / 60 % 60);
    r[asrun::kDurationHours] = playlist::PackedBcd(std::min(length / 3600, 99));
    // A missed cart takes no time: what follows starts when it would have started.
    next_ = plan_.Missed(place) ? start : (start + length) % kSecondsPerDay;

    vtr_ = vtr_ % 4 + 1;
    r[asrun::kVtr] = static_cast<std::uint8_t>(vtr_);
    // A clean day rolls the same dice and drops the codes, so it keeps the seed's times.
    if (dice_.Below(15) == 0) {
      std::uint8_t first = kErrorCodes[static_cast<std::size_t>(dice_.Below(kErrorCodes.size()))];
      if (!options_.clean) r[asrun::kError1] = first;
      if (dice_.Below(4) == 0) {
        std::uint8_t second = kErrorCodes[static_cast<std::size_t>(dice_.Below(kErrorCodes.size()))];
        if (!options_.clean) r[asrun::kError2] = second;
      }
    }
    return r;
  }

  PlayOptions options_;
  Dice dice_;
  std::vector<CartPlace> carts_;
  FaultPlan plan_;
  DayLog log_;
  std::vector<std::size_t> logged_;  // the cart of each play record, in log order
  std::size_t nextCart_ = 0;
  std::string title_ = std::string(asrun::kTitleLength, ' ');
  int cartSeconds_ = 0;
  std::optional<int> next_;
  int vtr_ = 0;
};

}  // namespace

DayLog PlayLists(const std::vector<std::string>& lists, const PlayOptions& options,
                 const Faults& faults) {
  std::vector<std::vector<std::string_view>> records;
  for (const std::string& list : lists) records.push_back(playlist::Records(list));
  Machine machine(options, faults, CartsOfTheDay(records));
  for (const auto& list : records) machine.Play(list);
  return machine.Finish();
}

}  // namespace tb::tapebank
