/*
 * Draws the coordinate part of a setup screen, edits the two values and saves the result. A key
 * from ReadSetupKey goes to EditCoordinates, which changes the caller's Coordinates in place
 * through EditCoordinate. Nothing reaches the disk until SaveSetup, which relies on the caller to
 * say whether the values are at their defaults or changed.
 */
#include "common/coordinate_editor.h"

#include <algorithm>
#include <cstdio>

#include "common/decimal_value.h"
#include "common/setup_file.h"
#include "platform/core/clock.h"
#include "platform/files/dos_files.h"
#include "platform/terminal/console.h"

namespace tb::common {

void WriteVersionLine(Console& console, std::string_view programName) {
  // Half the name's length is taken off column 14: a 7-character name starts at column 11.
  const int col = 14 - static_cast<int>(programName.size()) / 2;
  console.WriteAt(3, col, std::string(programName) + " Ver. 4.00 for the TAPEBANK station PC");
}

void WriteCoordinateLabels(Console& console) {
  console.WriteAt(15, 27, "SCREEN OUTPUT COORDINATES");
  console.WriteAt(17, 15, "Note:  For NO output, enter 0 (zero) for Col or Row.");
  console.WriteAt(kColFieldRow, 34, "<C>ol = ");
  console.WriteAt(kRowFieldRow, 34, "<R>ow = ");
  console.WriteAt(23, 30, "F2-Save & Exit Setup");
}

void WriteCoordinateValue(Console& console, int fieldRow, int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%2d", value);
  console.WriteAt(fieldRow, kFieldCol, text);
}

Key ReadSetupKey(Console& console, Keyboard& keyboard) {
  console.Flush();
  for (;;) {
    // Upper-casing here is what lets a typed "c" match, since EditCoordinates compares with
    // capitals only.
    const Key key = keyboard.Wait().Upper();
    if (key.IsExtended() || key == 'C' || key == 'R') return key;
  }
}

int EditCoordinate(Console& console, Keyboard& keyboard, int fieldRow, int maxValue,
                   std::size_t convertedChars) {
  for (;;) {
    console.Locate(fieldRow, kFieldCol);
    console.ClearToEndOfLine();
    console.ShowCursor(true);
    const std::string line = ReadLine(keyboard, console);
    console.ShowCursor(false);
    // Characters past `convertedChars` are ignored, not refused: with 2, "123" gives 12.
    if (std::optional<int> value = DecimalValue(std::string_view(line).substr(0, convertedChars))) {
      // Out-of-range numbers are pulled in without a bell; -5 becomes 0, which switches the output
      // off.
      return std::clamp(*value, 0, maxValue);
    }
    console.Print("\a");
  }
}

void EditCoordinates(Console& console, Keyboard& keyboard, const Key& key, Coordinates& at,
                     std::size_t convertedChars) {
  if (key == 'C') at.col = EditCoordinate(console, keyboard, kColFieldRow, kMaxCol, convertedChars);
  if (key == 'R') at.row = EditCoordinate(console, keyboard, kRowFieldRow, kMaxRow, convertedChars);
}

void SaveSetup(Console& console, Clock& clock, const dos::Drives& drives,
               const std::string& setupFileName, bool atDefaults, bool changed,
               const std::vector<std::string>& lines) {
  const bool saving = atDefaults || changed;
  // Both texts are 20 characters wide, so they exactly cover the F2 line drawn at the same place.
  console.WriteAt(23, 30, saving ? "   SAVING SETUP     " : "    NO CHANGES      ");
  // Defaults are tested before `changed`, so values edited back to their defaults remove the file
  // instead of writing one.
  if (atDefaults) {
    if (dos::Exists(drives, setupFileName)) dos::Remove(drives, setupFileName);
  } else if (changed) {
    WriteSetupFile(drives, setupFileName, lines);
  }
  console.Flush();
  clock.Pause(500, nullptr);
  console.Clear();
  console.Flush();
}

}  // namespace tb::common
