/*
 * Formats the fields of an as-run record as text, for the printed line and for messages.
 * RecordLine joins the pieces, several of which bring their own trailing blank. Absent times
 * become blanks of the same width, which keeps the columns in place. CassetteText returns the text
 * as recorded, and RecordLine passes it through PrinterSafe, so any other caller that prints it
 * must do the same.
 */
#include "asrun/asrun_fields.h"

#include <cstdio>

#include "printout/printer_text.h"

namespace tb::asrun {

std::string TwoDigits(int value) {
  if (value >= 0 && value < 100) {
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
  }
  std::string digits = std::to_string(value);
  if (value < 10) digits.insert(digits.begin(), '0');
  return digits;
}

std::string ErrorText(std::uint8_t code) {
  switch (code) {
    case kNoError: return "";
    case kServoUnlock: return "SERVO UNLOCK ";
    case kTitleError: return "TITLE ";
    case kSkipped: return "SKIPPED ";
    case kEjected: return "EJECTED ";
    case kOverRide: return "OVER-RIDE! ";
    case kPowerFail: return "POWER FAIL! ";
  }
  char text[16];
  std::snprintf(text, sizeof text, "ERROR %02Xh ", code);
  return text;
}

std::string ErrorTexts(std::uint8_t code1, std::uint8_t code2) {
  // The text of kNoError is empty, so a joint would stand beside nothing: one error gives SKIPPED
  // alone, two give SERVO UNLOCK - TITLE.
  std::string joint = (code1 == kNoError || code2 == kNoError) ? "" : "- ";
  return ErrorText(code1) + joint + ErrorText(code2);
}

namespace {

std::string WithoutTrailingBlank(std::string text) {
  // Takes off a single blank, the one ErrorText ends with; the empty text of kNoError stays as it
  // is.
  if (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

std::string ErrorWords(std::uint8_t code) { return WithoutTrailingBlank(ErrorText(code)); }

std::string ErrorWords(std::uint8_t code1, std::uint8_t code2) {
  return WithoutTrailingBlank(ErrorTexts(code1, code2));
}

std::string VtrText(std::uint8_t vtr) {
  // A number from 1 to 4 is padded to five characters; any other byte gets no padding here.
  if (vtr >= 1 && vtr <= 4) return {' ', static_cast<char>('0' + vtr), ' ', ' ', ' '};
  return PrinterSafe(std::string(1, static_cast<char>(vtr)));
}

std::optional<playlist::BcdTime> TimeAt(const Record& record, std::size_t secondsOffset) {
  // The bytes lie in the order seconds, minutes, hours. Only the hours are tested for absence, and
  // after decoding, so kAbsent is compared with a decoded value.
  int hours = BcdValue(record[secondsOffset + 2]);
  if (hours >= kAbsent) return std::nullopt;
  return playlist::BcdTime{hours, BcdValue(record[secondsOffset + 1]),
                           BcdValue(record[secondsOffset])};
}

std::string ClockText(const playlist::BcdTime& time) {
  std::string text = TwoDigits(time.hours);
  text += ':';
  text += TwoDigits(time.minutes);
  text += ':';
  text += TwoDigits(time.seconds);
  return text;
}

std::string TimeField(const Record& record, std::size_t secondsOffset) {
  std::optional<playlist::BcdTime> time = TimeAt(record, secondsOffset);
  // Three pairs of digits, two colons and the blank make 9 characters, the width of the blanks.
  return time ? ClockText(*time) + " " : std::string(9, ' ');
}

std::string DurationField(const Record& record) {
  std::string field = TwoDigits(BcdValue(record[kDurationMinutes])) + ":" +
                      TwoDigits(BcdValue(record[kDurationSeconds])) + " ";
  return field == "00:00 " ? std::string(6, ' ') : field;
}

std::string DurationText(const Record& record) {
  std::string text = ClockText({BcdValue(record[kDurationHours]),
                                BcdValue(record[kDurationMinutes]),
                                BcdValue(record[kDurationSeconds])});
  text += ':';
  text += TwoDigits(BcdValue(record[kDurationFrames]));
  return text;
}

std::string CassetteText(const Record& record) {
  std::string text = Text(record, kCassette, kCassetteLength);
  // For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
  // text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string RecordLine(const Record& record) {
  // The two time fields take 18 characters, so the title starts under Title in the page heading of
  // AsRunListing.
  return TimeField(record, kScheduledSeconds) + TimeField(record, kActualSeconds) +
         PrinterSafe(Text(record, kTitle, kTitleLength)) + " " + DurationField(record) + "#" +
         PrinterSafe(CassetteText(record)) + " " + VtrText(record[kVtr]) +
         ErrorTexts(record[kError1], record[kError2]);
}

}  // namespace tb::asrun
