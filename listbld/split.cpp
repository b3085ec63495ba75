#include "listbld/split.h"

#include <cstdio>
#include <string_view>

#include "common/decimal_value.h"

namespace tb::listbld {

namespace {

std::string FirstChars(const std::string& text, std::size_t n) { return text.substr(0, n); }

// The whole hour after a start time's hour, 24 becoming 0.
std::string NextHour(const std::string& startTime) {
  int hour = common::DecimalValue(FirstChars(startTime, 2)).value_or(0) + 1;
  if (hour == 24) hour = 0;
  char text[16];
  std::snprintf(text, sizeof text, "%02d0000", hour);
  return text;
}

}  // namespace

int RecordWeight(const ExtractLine& line, int houseIdWidth) {
  return (static_cast<int>(line.text.size()) - 37) / (houseIdWidth + 1) + 1;
}

void SplitIntoLists(std::vector<ExtractLine>& lines, int houseIdWidth, StartTimes startTimes) {
  long remaining = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) remaining += RecordWeight(lines[i], houseIdWidth);
  std::size_t next = 0;  // index into startTimes of the list to open next: B, C, D
  long sum = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    sum += RecordWeight(lines[i], houseIdWidth);
    const std::string t = FirstChars(lines[i].text, 6);
    if (t == "      ") continue;  // an untimed line never starts a list, but it counts
    std::string& start = startTimes[next];
    if (sum > kCloseAfterRecords) start = t;
    if (FirstChars(t, 2) != FirstChars(start, 2) || t < start) continue;
    const long listsToCome = 3 - static_cast<long>(next);
    if ((remaining - sum) / listsToCome >= kMoveOnAverage) {
      start = NextHour(start);
      continue;
    }
    lines[i].splitMark = true;
    remaining -= sum;
    sum = 0;
    start = t;
    if (++next == startTimes.size()) return;
  }
}

}  // namespace tb::listbld
