/*
 * Lets the operator step the start times of lists B, C and D and edit the progress line's
 * coordinates. The times are unpacked from text into hour and minute pairs, changed in one key
 * loop, and packed back into the setup after F2. Until then they live in a local array, while the
 * coordinates are edited through the setup itself. Ordinary keys go to the coordinate editor;
 * extended keys select a list or step its time.
 */
#include "listbld/setup_screen.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "common/coordinate_editor.h"
#include "common/decimal_value.h"
#include "platform/terminal/console.h"

namespace tb::listbld {

namespace {

constexpr std::size_t kConvertedChars = 2;
constexpr int kTimesRow = 12;

struct HourMinute {
  int hour = 0;
  int minute = 0;
};

// Characters 0-1 are the hour and 2-3 the minute, so "063000" gives 6 and 30. The seconds are
// dropped, and a pair without a decimal value reads as 0.
HourMinute FromStartTime(const std::string& time) {
  auto pair = [&](std::size_t at) {
    // substr throws when its start lies past the end, so a short text has the start capped at its
    // size.
    return common::DecimalValue(time.substr(std::min(at, time.size()), 2)).value_or(0);
  };
  return {pair(0), pair(2)};
}

std::string TwoDigits(int v) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", v);
  return text;
}

// The time of list s (1 = B, 2 = C, 3 = D) stands right of its "B:", "C:" or "D:".
int TimeCol(int s) { return 12 * s + 18; }

// The single-line frame around list s, or blanks at exactly its cells.
void DrawBox(Console& console, int s, bool visible) {
  // For list 1 the frame spans columns 26 to 35, around the label at 28 and the four digits at 30
  // to 33.
  const int left = 12 * s + 14;
  const int right = 12 * s + 23;
  auto cell = [&](int row, int col, char ch) {
    console.WriteAt(row, col, std::string(1, visible ? ch : ' '));
  };
  cell(11, left, '\xDA');
  cell(11, right, '\xBF');
  cell(12, left, '\xB3');
  cell(12, right, '\xB3');
  cell(13, left, '\xC0');
  cell(13, right, '\xD9');
  for (int col = left + 1; col < right; ++col) {
    cell(11, col, '\xC4');
    cell(13, col, '\xC4');
  }
}

void WriteScreen(Console& console, const std::string& programName,
                 const StartTimes& startTimes) {
  console.Clear();
  common::WriteVersionLine(console, programName);
  console.WriteAt(5, 30, "PLAYLIST START TIMES");
  console.WriteAt(7, 15, "Playlist A always starts at the top of the log.");
  console.WriteAt(8, 15, "Use arrow keys to set start times for B, C, and D.");
  console.WriteAt(10, 18, "\x1B\x1A Select list  \x18\x19 Set Hr   Pg\x18\x19 Set Min");
  console.WriteAt(kTimesRow, 16, "A:TOP       B:          C:          D:");
  common::WriteCoordinateLabels(console);
  for (int s = 1; s <= 3; ++s) {
    console.WriteAt(kTimesRow, TimeCol(s), startTimes[s - 1].substr(0, 4));
  }
}

// Hours past the day wrap only where a step reaches them: up from 23, down from 0. A value
// already outside (a hand-edited file) is left to the operator's keys.
void HourUp(int& hour) {
  if (++hour == 24) hour = 0;
}
void HourDown(int& hour) {
  if (--hour == -1) hour = 23;
}

// What an arrow or page key does to the selected list.
void Adjust(HourMinute& t, Key key) {
  // A minute step carries into the hour: PgUp turns 23:59 into 00:00, PgDn turns 00:00 into 23:59.
  // Keys without a branch here, such as Left and Right, change nothing.
  if (key == keys::PgUp) {
    if (++t.minute > 59) {
      t.minute -= 60;
      HourUp(t.hour);
    }
  } else if (key == keys::Up) {
    HourUp(t.hour);
  } else if (key == keys::PgDn) {
    if (--t.minute < 0) {
      t.minute += 60;
      HourDown(t.hour);
    }
  } else if (key == keys::Down) {
    HourDown(t.hour);
  }
}

}  // namespace

void RunSetupScreen(Devices& dev, const std::string& programName, const std::string& setupFileName,
                    ListbldSetup& setup) {
  Console& console = dev.console;
  const ListbldSetup atEntry = setup;
  std::array<HourMinute, 3> times;
  for (int s = 0; s < 3; ++s) times[s] = FromStartTime(setup.startTimes[s]);

  WriteScreen(console, programName, setup.startTimes);
  int selected = 1;
  DrawBox(console, selected, true);
  for (;;) {
    // Looked up again on each pass because the selection may have moved; drawing here also shows
    // what the previous key did.
    const HourMinute& t = times[selected - 1];
    console.WriteAt(kTimesRow, TimeCol(selected), TwoDigits(t.hour) + TwoDigits(t.minute));
    common::WriteCoordinateValue(console, common::kColFieldRow, setup.at.col);
    common::WriteCoordinateValue(console, common::kRowFieldRow, setup.at.row);
    const Key key = common::ReadSetupKey(console, dev.keyboard);
    if (!key.IsExtended()) {
      common::EditCoordinates(console, dev.keyboard, key, setup.at, kConvertedChars);
      continue;
    }
    if (key == keys::F2) break;
    const int move = key == keys::Right ? 1 : key == keys::Left ? -1 : 0;
    // The selection stops at B and D instead of wrapping round.
    if (move != 0 && selected + move >= 1 && selected + move <= 3) {
      DrawBox(console, selected, false);
      selected += move;
      DrawBox(console, selected, true);
    }
    Adjust(times[selected - 1], key);
  }

  // All three texts are rebuilt with seconds 00, touched or not. The comparison with the entry
  // copy below has to follow this, or changed times would go unnoticed.
  for (int s = 0; s < 3; ++s) {
    setup.startTimes[s] = TwoDigits(times[s].hour) + TwoDigits(times[s].minute) + "00";
  }
  const bool changed = setup != atEntry;
  common::SaveSetup(console, dev.clock, dev.drives, setupFileName, setup == ListbldSetup{}, changed,
                    SetupLines(setup));
}

}  // namespace tb::listbld
