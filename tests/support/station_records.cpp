/*
 * Builds binary playlist and as-run records for tests. Playlist records start from RecordTemplate
 * and as-run records from a fill of 0xFF, so a field that is not set keeps that background. Fields
 * are then written at the offsets the record layouts name, and LogBytes strings finished as-run
 * records together as a log's contents.
 */
#include "tests/support/station_records.h"

#include <algorithm>

namespace tb::testing {

namespace {
void PutText(asrun::Record& r, std::size_t offset, std::size_t length, const std::string& text) {
  std::string padded = text;
  // Pads a short text with blanks and cuts a long one, so the copy cannot spill into the next
  // field.
  padded.resize(length, ' ');
  std::copy(padded.begin(), padded.end(), r.begin() + static_cast<std::ptrdiff_t>(offset));
}
}  // namespace

std::string Event(int number, const std::string& title, int durationSeconds) {
  std::string r = playlist::RecordTemplate();
  r[playlist::kKind] = static_cast<char>(playlist::kEventKind);
  playlist::SetNumber(r, number);
  std::string padded = title;
  // The title is brought to its exact length first, because replace would otherwise change the
  // record's size and shift the fields after it.
  padded.resize(playlist::kTitleLength, ' ');
  r.replace(playlist::kTitle, playlist::kTitleLength, padded);
  // Hours, minutes and seconds: 3725 seconds become 1, 2 and 5.
  playlist::SetClock(r, playlist::kDuration,
                     {durationSeconds / 3600, durationSeconds / 60 % 60, durationSeconds % 60});
  r[playlist::kNoDuration] = 0;
  return r;
}

std::string Cart(int number, const std::string& id, std::optional<playlist::BcdTime> time) {
  std::string r = playlist::RecordTemplate();
  r[playlist::kKind] = static_cast<char>(playlist::kCartKind);
  playlist::SetNumber(r, number);
  if (time) playlist::SetClock(r, playlist::kTime, *time);
  // The record keeps its size only if the ID is four characters shorter than kCartIdLength; unlike
  // a title, it is not cut to fit.
  r.replace(playlist::kCartId, playlist::kCartIdLength, id + "    ");
  r[playlist::kNoDuration] = 1;
  return r;
}

asrun::Record Play(const PlayFields& f) {
  asrun::Record r;
  r.fill(0xFF);
  r[asrun::kKind] = f.kind;
  std::copy(f.scheduled.begin(), f.scheduled.end(), r.begin() + asrun::kScheduledSeconds);
  std::copy(f.actual.begin(), f.actual.end(), r.begin() + asrun::kActualSeconds);
  std::copy(f.duration.begin(), f.duration.end(), r.begin() + asrun::kDurationFrames);
  std::copy(f.date.begin(), f.date.end(), r.begin() + asrun::kLogDay);
  PutText(r, asrun::kTitle, asrun::kTitleLength, f.title);
  PutText(r, asrun::kCassette, asrun::kCassetteLength, f.cassette);
  r[asrun::kVtr] = f.vtr;
  r[asrun::kError1] = f.error1;
  r[asrun::kError2] = f.error2;
  return r;
}

asrun::Record Play(const std::string& cassette, std::uint8_t vtr) {
  PlayFields f;
  f.cassette = cassette;
  f.vtr = vtr;
  return Play(f);
}

asrun::Record DateRecord(std::uint8_t month, std::uint8_t day, std::uint8_t year) {
  asrun::Record r;
  r.fill(0xFF);
  r[asrun::kKind] = asrun::kDateRecord;
  // The arguments are stored unconverted, so callers pass the bytes as the record holds them. The
  // parameters run month, day, year, unlike the day-first date in PlayFields.
  r[asrun::kLogDay] = day;
  r[asrun::kLogMonth] = month;
  r[asrun::kLogYear] = year;
  return r;
}

std::string LogBytes(const std::vector<asrun::Record>& records) {
  std::string bytes;
  for (const asrun::Record& r : records) bytes.append(r.begin(), r.end());
  return bytes;
}

std::string PrinterLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace tb::testing
