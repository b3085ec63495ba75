#pragma once
// The printed forms of an as-run record's fields.
#include <cstdint>
#include <optional>
#include <string>

#include "record_layouts/asrun_record.h"
#include "record_layouts/playlist_record.h"

namespace tb::asrun {

// A decoded value with a leading "0" when it has one digit ("07", "165").
std::string TwoDigits(int value);

// The text of an error code: empty for FFh, the machine's message for the six listed codes
// ("SKIPPED "), and "ERROR " with the code in hexadecimal for any other ("ERROR 5Ah ").
std::string ErrorText(std::uint8_t code);

// The two error texts, joined by "- " unless either code is FFh.
std::string ErrorTexts(std::uint8_t code1, std::uint8_t code2);

// The same without the trailing blank, for messages and data files ("SKIPPED", "ERROR 5Ah",
// "SERVO UNLOCK - TITLE").
std::string ErrorWords(std::uint8_t code);
std::string ErrorWords(std::uint8_t code1, std::uint8_t code2);

// The VTR column: " 1   " to " 4   ", any other byte as it is but a control byte (PrinterSafe).
std::string VtrText(std::uint8_t vtr);

// The time whose seconds, minutes and hours bytes start at `secondsOffset` (the scheduled or
// the actual time); none when the hours byte marks it as absent.
std::optional<playlist::BcdTime> TimeAt(const Record& record, std::size_t secondsOffset);

// hh:mm:ss, each value as two digits or more.
std::string ClockText(const playlist::BcdTime& time);

// hh:mm:ss and a blank from the hours, minutes and seconds bytes; nine blanks when the hours
// byte marks the time as absent.
std::string TimeField(const Record& record, std::size_t secondsOffset);

// mm:ss and a blank, six blanks for 00:00; the hours are not shown.
std::string DurationField(const Record& record);

// The whole running time, hh:mm:ss:ff.
std::string DurationText(const Record& record);

// The cassette number text of a record: offsets 16-23 without trailing spaces.
std::string CassetteText(const Record& record);

// The printed line of a play record; its title and cassette number cannot move the paper
// (PrinterSafe).
std::string RecordLine(const Record& record);

}  // namespace tb::asrun
