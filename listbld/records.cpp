/*
 * Turns an extract line into fixed-layout playlist records: one for the event, then one for each
 * cart field that the line's length allows. AppendRecords gives both builders the same cut text
 * and numbers their records with the caller's running count. The builders copy a template and
 * overwrite parts of it, reading the line by column through Columns, which copes with short lines.
 */
#include "listbld/records.h"

#include <optional>
#include <string_view>

#include "common/decimal_value.h"
#include "record_layouts/playlist_record.h"

namespace tb::listbld {

namespace {

using playlist::BcdTime;

// Columns from `col` (from 1) on: the characters the line has of them.
std::string_view Columns(std::string_view line, std::size_t col, std::size_t count) {
  // substr throws for a start past the end, while a count past the end is simply cut.
  if (col > line.size()) return {};
  return line.substr(col - 1, count);
}

std::optional<int> Pair(std::string_view line, std::size_t col) {
  return common::DecimalValue(Columns(line, col, 2));
}

// hhmmss from `col`, a pair that does not convert counting as 0.
BcdTime TimeAt(std::string_view line, std::size_t col) {
  return {Pair(line, col).value_or(0), Pair(line, col + 2).value_or(0),
          Pair(line, col + 4).value_or(0)};
}

// Writes the characters into the record, blanks where the line has none.
void Fill(std::string& record, std::size_t at, std::size_t length, std::string_view chars) {
  // Cut, then padded to exactly `length`, so that the replacement never shifts the fields after
  // it.
  std::string field(chars.substr(0, length));
  field.resize(length, ' ');
  record.replace(at, length, field);
}

std::string EventRecord(std::string_view line, int number) {
  std::string record = playlist::RecordTemplate();
  record[playlist::kKind] = static_cast<char>(playlist::kEventKind);
  playlist::SetNumber(record, number);
  if (Columns(line, 1, 6) != "      ") playlist::SetClock(record, playlist::kTime, TimeAt(line, 1));
  Fill(record, playlist::kTitle, playlist::kTitleLength, Columns(line, 8, 16));
  // Only six real blanks mean none: a line that ends before column 30 compares unequal and counts
  // as having one.
  const bool hasDuration = Columns(line, 25, 6) != "      ";
  if (hasDuration) playlist::SetClock(record, playlist::kDuration, TimeAt(line, 25));
  record[playlist::kNoDuration] = hasDuration ? 0 : 1;
  return record;
}

std::string CartRecord(std::string_view line, int houseIdWidth, int field, int number) {
  std::string record = playlist::RecordTemplate();
  record[playlist::kKind] = static_cast<char>(playlist::kCartKind);
  playlist::SetNumber(record, number);
  if (field == 1) {
    // Unlike in TimeAt, one pair that does not convert leaves the template's time as it is.
    const auto h = Pair(line, 32), m = Pair(line, 34), s = Pair(line, 36);
    if (h && m && s) playlist::SetClock(record, playlist::kTime, {*h, *m, *s});
  }
  const std::size_t col = static_cast<std::size_t>((houseIdWidth + 1) * field + 34);
  const std::string_view id = Columns(line, col, static_cast<std::size_t>(houseIdWidth));
  Fill(record, playlist::kCartId, playlist::kCartIdChars, id);
  Fill(record, playlist::kCartId + playlist::kCartIdChars,
       playlist::kCartIdLength - playlist::kCartIdChars, {});
  record[playlist::kNoDuration] = 1;
  return record;
}

}  // namespace

void AppendRecords(const ExtractLine& line, int houseIdWidth, std::string& list, int& count) {
  const std::string_view text = std::string_view(line.text).substr(0, kRecordColumns);
  list += EventRecord(text, ++count);
  // The cast to int lets a short line go negative and get no carts. With width 4, 47 characters
  // give 10 / 5 = 2 carts and 46 give 9 / 5 = 1.
  const int fields = (static_cast<int>(text.size()) - 37) / (houseIdWidth + 1);
  for (int field = 1; field <= fields; ++field) {
    list += CartRecord(text, houseIdWidth, field, ++count);
  }
}

}  // namespace tb::listbld
