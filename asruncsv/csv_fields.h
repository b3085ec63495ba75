#pragma once
// The as-run data in the forms both CSV files use: times hh:mm:ss, running times hh:mm:ss:ff,
// texts in UTF-8 without their trailing blanks, absent values as empty fields.
#include <optional>
#include <string>
#include <string_view>

#include "record_layouts/asrun_record.h"
#include "record_layouts/playlist_record.h"

namespace tb::csv {

// A code page 437 field (a title, a cassette number) without its trailing blanks, in UTF-8.
std::string Text(std::string_view cp437);

// hh:mm:ss, or empty.
std::string Time(const std::optional<playlist::BcdTime>& time);

// The fields of a play record.
std::string Cassette(const asrun::Record& record);
std::string Title(const asrun::Record& record);
// The VTR byte as a number: 1 to 4, or whatever else the machine wrote.
std::string Vtr(const asrun::Record& record);

}  // namespace tb::csv
