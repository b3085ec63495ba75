#include "tests/records/records_fixture.h"

#include <algorithm>

#include "platform/program_end.h"
#include "records/play_counts.h"

namespace tb::testing {

namespace {
void PutText(asrun::Record& r, std::size_t offset, std::size_t length, const std::string& text) {
  std::string padded = text;
  padded.resize(length, ' ');
  std::copy(padded.begin(), padded.end(), r.begin() + static_cast<std::ptrdiff_t>(offset));
}
}  // namespace

std::string CountFile(std::initializer_list<std::pair<int, int>> counts) {
  PlayCounts table;
  for (auto [cassette, count] : counts) table.Set(cassette, count);
  return PlayCountFileText(table);
}

int TaskRun::ExitStatus(void (*task)(App&)) {
  try {
    task(station.app);
  } catch (const ProgramEnd& end) {
    return end.status;
  }
  return -1;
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
