#include "station/tapebank_sim/play_day.h"

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <string_view>

#include "common/playlist_record.h"
#include "records/asrun_record.h"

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

int Seconds(const playlist::BcdTime& t) { return t.hours * 3600 + t.minutes * 60 + t.seconds; }

// The carts that follow the event record at `at`, up to the next event.
int CartsAfter(const std::vector<std::string_view>& records, std::size_t at) {
  int carts = 0;
  for (std::size_t i = at + 1; i < records.size() && !playlist::IsEvent(records[i]); ++i)
    if (playlist::IsCart(records[i])) ++carts;
  return carts;
}

std::vector<std::string_view> Records(const std::string& list) {
  std::vector<std::string_view> records;
  for (std::size_t at = 0; at + kPlaylistRecordSize <= list.size(); at += kPlaylistRecordSize)
    records.push_back(std::string_view(list).substr(at, kPlaylistRecordSize));
  return records;
}

class Machine {
 public:
  explicit Machine(const PlayOptions& options) : options_(options), dice_(options.seed) {
    Append(BlankRecord(asrun::kDateRecord, options.date));
  }

  const DayLog& Log() const { return log_; }

  void Play(const std::string& list) {
    std::vector<std::string_view> records = Records(list);
    for (std::size_t i = 0; i < records.size(); ++i) {
      std::string_view rec = records[i];
      if (playlist::IsEvent(rec)) {
        title_ = playlist::Title(rec);
        std::optional<playlist::BcdTime> length = playlist::ClockAt(rec, playlist::kDuration);
        int carts = CartsAfter(records, i);
        // An event without a running time leaves each cart's length to chance.
        cartSeconds_ = length && carts > 0 ? Seconds(*length) / carts : 0;
      } else if (playlist::IsCart(rec)) {
        if (log_.bytes.size() < asrun::kMaxRecords * asrun::kRecordSize) {
          PlayCart(rec);
        } else {
          ++log_.cartsNotLogged;
        }
      }
    }
  }

 private:
  void Append(const asrun::Record& r) { log_.bytes.append(r.begin(), r.end()); }

  void PlayCart(std::string_view cart) {
    asrun::Record r = BlankRecord(asrun::kEventKind, options_.date);
    std::copy(cart.begin() + 1, cart.begin() + 1 + playlist::kNumberLength, r.begin() + 1);
    std::copy(cart.begin() + playlist::kTimeSeconds, cart.begin() + playlist::kTimeHours + 1,
              r.begin() + asrun::kScheduledSeconds);
    std::string_view id = playlist::CartIdField(cart);
    std::copy(id.begin(), id.end(), r.begin() + asrun::kCassette);
    std::copy(title_.begin(), title_.end(), r.begin() + asrun::kTitle);

    std::optional<playlist::BcdTime> scheduled = playlist::ClockAt(cart, playlist::kTime);
    int start = scheduled ? Seconds(*scheduled) + dice_.Below(5) : (next_ ? *next_ : kDayStart);
    start %= kSecondsPerDay;
    PutClock(r, asrun::kActualSeconds, start);

    int length = cartSeconds_ > 0 ? cartSeconds_ : 10 + dice_.Below(80);
    r[asrun::kDurationFrames] = playlist::PackedBcd(dice_.Below(asrun::kFramesPerSecond));
    r[asrun::kDurationSeconds] = playlist::PackedBcd(length % 60);
    r[asrun::kDurationMinutes] = playlist::PackedBcd(length / 60 % 60);
    r[asrun::kDurationHours] = playlist::PackedBcd(std::min(length / 3600, 99));
    next_ = (start + length) % kSecondsPerDay;

    vtr_ = vtr_ % 4 + 1;
    r[asrun::kVtr] = static_cast<std::uint8_t>(vtr_);
    if (dice_.Below(15) == 0) {
      r[asrun::kError1] = kErrorCodes[static_cast<std::size_t>(dice_.Below(kErrorCodes.size()))];
      if (dice_.Below(4) == 0)
        r[asrun::kError2] = kErrorCodes[static_cast<std::size_t>(dice_.Below(kErrorCodes.size()))];
    }
    Append(r);
  }

  PlayOptions options_;
  Dice dice_;
  DayLog log_;
  std::string title_ = std::string(asrun::kTitleLength, ' ');
  int cartSeconds_ = 0;
  std::optional<int> next_;
  int vtr_ = 0;
};

}  // namespace

DayLog PlayLists(const std::vector<std::string>& lists, const PlayOptions& options) {
  Machine machine(options);
  for (const std::string& list : lists) machine.Play(list);
  return machine.Log();
}

}  // namespace tb::tapebank
