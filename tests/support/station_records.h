#pragma once
// The station's 64-byte records built field by field for tests: playlist records as LISTBLD
// writes them, as-run records as the TapeBank writes them (times and dates as the BCD bytes
// stored), and printer lines.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "record_layouts/asrun_record.h"
#include "record_layouts/playlist_record.h"

namespace tb::testing {

// A playlist event record: its title and running time.
std::string Event(int number, const std::string& title, int durationSeconds);
// A playlist cart record: its ID and, for a break's first cart, the scheduled time.
std::string Cart(int number, const std::string& id, std::optional<playlist::BcdTime> time = {});

struct PlayFields {
  std::uint8_t kind = 0x00;
  std::array<std::uint8_t, 3> scheduled{0x00, 0x00, 0x08};  // seconds, minutes, hours
  std::array<std::uint8_t, 3> actual{0x12, 0x00, 0x08};
  std::string title = "NEWS OPEN";                           // padded to 16
  std::array<std::uint8_t, 4> duration{0x00, 0x30, 0x00, 0x00};  // frames, s, min, h
  std::string cassette = "1234";                              // padded to 8
  std::uint8_t vtr = 2;
  std::uint8_t error1 = 0xFF, error2 = 0xFF;
  std::array<std::uint8_t, 3> date{0xFF, 0xFF, 0xFF};        // day, month, year
};

asrun::Record Play(const PlayFields& fields);
asrun::Record Play(const std::string& cassette, std::uint8_t vtr = 1);
asrun::Record DateRecord(std::uint8_t month, std::uint8_t day, std::uint8_t year);
std::string LogBytes(const std::vector<asrun::Record>& records);

// The printer lines joined with CR LF, each line ended.
std::string PrinterLines(const std::vector<std::string>& lines);

}  // namespace tb::testing
