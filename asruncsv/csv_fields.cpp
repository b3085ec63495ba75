/*
 * Turns single record fields into CSV text; quoting is left to the row writer.
 */
#include "asruncsv/csv_fields.h"

#include "asrun/asrun_fields.h"
#include "platform/core/cp437.h"

namespace tb::csv {

std::string Text(std::string_view cp437) {
  // "5286" and four blanks end at index 3, so four characters stay; a field of blanks alone finds
  // nothing and becomes empty.
  std::size_t end = cp437.find_last_not_of(' ');
  return Cp437ToUtf8(cp437.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

std::string Time(const std::optional<playlist::BcdTime>& time) {
  return time ? asrun::ClockText(*time) : "";
}

std::string Cassette(const asrun::Record& record) { return Text(asrun::CassetteText(record)); }

std::string Title(const asrun::Record& record) {
  return Text(asrun::Text(record, asrun::kTitle, asrun::kTitleLength));
}

std::string Vtr(const asrun::Record& record) { return std::to_string(record[asrun::kVtr]); }

}  // namespace tb::csv
