/*
 * Builds date and time texts by cutting fixed positions out of the DosDate and DosTime strings,
 * and prints prompts and centred lines at given positions.
 */
#include <array>
#include <string>

#include "screen/menurtns.h"

namespace tb {

namespace {

int TwoDigits(const std::string& text, std::size_t at) { return std::stoi(text.substr(at, 2)); }

}  // namespace

std::string DateText(Clock& clock) {
  static const std::array<const char*, 12> kMonths = {
      "January", "February", "March",     "April",   "May",      "June",
      "July",    "August",   "September", "October", "November", "December"};
  // Month, day and year stand at offsets 0, 3 and 6. Going through stoi drops a leading zero, so a
  // day of "07" shows as 7.
  const std::string date = DosDate(clock.Now());
  return std::string(kMonths[TwoDigits(date, 0) - 1]) + " " +
         std::to_string(TwoDigits(date, 3)) + ", " + date.substr(6, 4);
}

std::string TimeText(Clock& clock) {
  const std::string time = DosTime(clock.Now());
  const int h = TwoDigits(time, 0);
  // Hours 0 and 12 both show as 12, and 13 shows as 1; am or pm is taken from h, not from the
  // reduced hour.
  const int hour = h % 12 == 0 ? 12 : h % 12;
  return std::to_string(hour) + ":" + time.substr(3, 2) + (h < 12 ? " am" : " pm");
}

Key WaitKeyAt(Console& console, Keyboard& keyboard, int row, int col, std::string_view prompt) {
  console.Locate(row, col);
  console.Print(prompt);
  console.NewLine();
  console.Flush();
  return keyboard.Wait();
}

void CenterText(Console& console, std::string_view text, int row, int col) {
  // A text of 28 characters starts at column 40 - 14 = 26.
  if (col == 0) col = 40 - static_cast<int>(text.size()) / 2;
  console.Locate(row, col);
  console.ShowCursor(false);
  console.Print(text);
}

}  // namespace tb
