/*
 * Feeds the text to libcsv, whose callbacks collect fields into a row and rows into a table, with
 * all state in one Reading passed as the data pointer.
 */
#include "tests/support/csv_table.h"

#include <csv.h>
#include <gtest/gtest.h>

namespace tb::testing {

namespace {

struct Reading {
  CsvTable rows;
  std::vector<std::string> row;
};

void EndField(void* field, std::size_t length, void* data) {
  static_cast<Reading*>(data)->row.emplace_back(static_cast<const char*>(field), length);
}

void EndRow(int, void* data) {
  auto* reading = static_cast<Reading*>(data);
  reading->rows.push_back(std::move(reading->row));
  reading->row.clear();
}

// Replaces libcsv's own test for blanks, which would trim spaces and tabs around unquoted fields.
int NoBlanks(unsigned char) { return 0; }

}  // namespace

CsvTable ReadCsv(std::string_view text) {
  csv_parser parser;
  EXPECT_EQ(csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI), 0);
  csv_set_space_func(&parser, NoBlanks);
  Reading reading;
  std::size_t parsed = csv_parse(&parser, text.data(), text.size(), EndField, EndRow, &reading);
  EXPECT_EQ(parsed, text.size()) << csv_strerror(csv_error(&parser));
  // Delivers a last row that has no line end, so it must run before the rows are returned.
  EXPECT_EQ(csv_fini(&parser, EndField, EndRow, &reading), 0) << csv_strerror(csv_error(&parser));
  csv_free(&parser);
  return reading.rows;
}

}  // namespace tb::testing
