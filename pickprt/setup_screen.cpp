/*
 * Reads the two screen coordinates from the setup file and lets the operator change them.
 * RunSetupScreen edits the caller's coordinates in place and, after F2, tells the shared save
 * routine whether they equal the defaults and whether they changed. Column comes before row both
 * in reading and in saving, and the two orders must stay the same.
 */
#include "pickprt/setup_screen.h"

#include "common/coordinate_editor.h"
#include "common/setup_file.h"

namespace tb::pickprt {

namespace {

const common::Coordinates kDefaults{1, 1};
// A typed coordinate counts up to its fourth character: 12345 is 1234.
constexpr std::size_t kConvertedChars = 4;

// Clears the old value first, so a 5 written over 120 leaves no digits standing.
void ShowValue(Console& console, int fieldRow, int value) {
  console.Locate(fieldRow, common::kFieldCol);
  console.ClearToEndOfLine();
  common::WriteCoordinateValue(console, fieldRow, value);
}

}  // namespace

common::Coordinates ReadPickprtSetup(const dos::Drives& drives, const std::string& setupFileName) {
  std::optional<std::string> contents = common::ReadSetupFile(drives, setupFileName);
  if (!contents) return kDefaults;
  common::SetupFileReader reader(*contents);
  common::Coordinates at;
  // The reader moves on with each call, so the order of these two lines decides which number is
  // the column.
  at.col = reader.ReadNumber();
  at.row = reader.ReadNumber();
  return at;
}

void RunSetupScreen(Console& console, Keyboard& keyboard, Clock& clock,
                    const dos::Drives& drives, const std::string& programName,
                    const std::string& setupFileName, common::Coordinates& at) {
  // Kept because the edits overwrite `at`; the save below compares the two.
  const common::Coordinates atEntry = at;
  console.Clear();
  common::WriteVersionLine(console, programName);
  console.WriteAt(5, 15, "The only set up required is specification of the");
  console.WriteAt(6, 15, "coordinates for the program screen output.  See");
  console.WriteAt(7, 15, "below.");
  common::WriteCoordinateLabels(console);
  for (;;) {
    ShowValue(console, common::kColFieldRow, at.col);
    ShowValue(console, common::kRowFieldRow, at.row);
    const Key key = common::ReadSetupKey(console, keyboard);
    if (key == keys::F2) break;
    // An extended key other than F2 only leads to a redraw; any other key is handed to the editor
    // along with the coordinates.
    if (!key.IsExtended()) common::EditCoordinates(console, keyboard, key, at, kConvertedChars);
  }
  common::SaveSetup(console, clock, drives, setupFileName, at == kDefaults, at != atEntry,
                    {std::to_string(at.col), std::to_string(at.row)});
}

}  // namespace tb::pickprt
