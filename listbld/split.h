#pragma once
// Where playlists B, C and D begin: at the first line of each list's start hour that is at or
// after its start time, or earlier when the current list has grown past 200 records, and
// later (the next whole hour) while the lists still to come would average 250 or more.
#include <array>
#include <string>
#include <vector>

#include "listbld/extract.h"

namespace tb::listbld {

inline constexpr int kCloseAfterRecords = 200;
inline constexpr int kMoveOnAverage = 250;

// The start times of B, C and D, hhmmss.
using StartTimes = std::array<std::string, 3>;

// (length - 37) div (L + 1) + 1: the records a line of 37 to 128 characters makes. The full
// length counts here, also past the 128 characters that records are made from.
int RecordWeight(const ExtractLine& line, int houseIdWidth);

// Sets the split mark in at most three lines; `startTimes` is a working copy the split moves on.
void SplitIntoLists(std::vector<ExtractLine>& lines, int houseIdWidth, StartTimes startTimes);

}  // namespace tb::listbld
