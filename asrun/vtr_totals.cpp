/*
 * Adds up plays and running time for each VTR, one record at a time, with the text form refreshed
 * at each play. The sum over the VTRs is worked out afresh on request and leaves the stored totals
 * unchanged.
 */
#include "asrun/vtr_totals.h"

#include "asrun/asrun_fields.h"

namespace tb::asrun {

namespace {

std::string HoursMinutesSeconds(int hours, int minutes, int seconds) {
  return std::to_string(hours) + " Hrs. " + TwoDigits(minutes) + " Mins. " + TwoDigits(seconds) +
         " Secs.";
}

// Each unit carries once into the next, as the machine's durations never exceed a unit's range.
void Carry(int& value, int limit, int& next) {
  if (value >= limit) {
    value -= limit;
    ++next;
  }
}

}  // namespace

void VtrTotals::Add(const Record& record) {
  int vtr = record[kVtr];
  if (vtr < 1 || vtr > 4) return;
  VtrTotal& t = vtrs_[static_cast<std::size_t>(vtr - 1)];
  ++t.plays;
  t.frames += BcdValue(record[kDurationFrames]);
  // Carrying before the next unit is added keeps one carry enough: 59 seconds, 1 carried from
  // frames and 59 more make 119, which leaves 59 and one minute.
  Carry(t.frames, kFramesPerSecond, t.seconds);
  t.seconds += BcdValue(record[kDurationSeconds]);
  Carry(t.seconds, 60, t.minutes);
  t.minutes += BcdValue(record[kDurationMinutes]);
  Carry(t.minutes, 60, t.hours);
  t.hours += BcdValue(record[kDurationHours]);
  t.text = HoursMinutesSeconds(t.hours, t.minutes, t.seconds) + " ";
}

std::string VtrTotals::TotalOnAirText() const {
  long hours = 0, minutes = 0, seconds = 0;
  for (const VtrTotal& t : vtrs_) {
    hours += t.hours;
    minutes += t.minutes;
    seconds += t.seconds;
  }
  // Four VTRs can overflow by more than one minute, so this divides: 50 seconds on each make 200,
  // or 3 minutes 20.
  minutes += seconds / 60;
  seconds %= 60;
  hours += minutes / 60;
  minutes %= 60;
  return HoursMinutesSeconds(static_cast<int>(hours), static_cast<int>(minutes),
                             static_cast<int>(seconds));
}

}  // namespace tb::asrun
