#pragma once
// What the setup screens of LISTBLD and PICKPRT share: the version line, the coordinate
// fields with their editor, the key reading and the save rule.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/progress_line.h"
#include "platform/core/drives.h"
#include "platform/terminal/keyboard.h"

namespace tb {
class Clock;
class Console;
}  // namespace tb

namespace tb::common {

inline constexpr int kFieldCol = 42;
inline constexpr int kColFieldRow = 19;
inline constexpr int kRowFieldRow = 20;
inline constexpr int kMaxCol = 61;  // a 20-character progress text from column 61 ends at 80
inline constexpr int kMaxRow = 25;

// Row 3: the program name and " Ver. 4.00 " with the attribution, centred on column 14.
void WriteVersionLine(Console& console, std::string_view programName);
// "SCREEN OUTPUT COORDINATES", the note, the "<C>ol = " and "<R>ow = " labels and the F2 line.
void WriteCoordinateLabels(Console& console);
// A value right-aligned in 2 characters at the field.
void WriteCoordinateValue(Console& console, int fieldRow, int value);

// Reads keys, upper-cased, until an extended key, "C" or "R" arrives, and returns it.
Key ReadSetupKey(Console& console, Keyboard& keyboard);

// The editor of one field (at kFieldCol on `fieldRow`): clear the field, read a typed line
// with the cursor shown, convert its first `convertedChars` characters; accepted values are
// limited to 0..maxValue, anything that does not convert rings the bell and asks again.
int EditCoordinate(Console& console, Keyboard& keyboard, int fieldRow, int maxValue,
                   std::size_t convertedChars);
// "C" edits Col, "R" Row.
void EditCoordinates(Console& console, Keyboard& keyboard, const Key& key, Coordinates& at,
                     std::size_t convertedChars);

// The save rule: values at their defaults need no file (shown as saving, the file deleted if
// there); else changed values are written; else "    NO CHANGES      ". Then half a second
// for the operator to read it, and the screen cleared.
void SaveSetup(Console& console, Clock& clock, const dos::Drives& drives,
               const std::string& setupFileName, bool atDefaults, bool changed,
               const std::vector<std::string>& lines);

}  // namespace tb::common
