/*
 * Checks how a setup file is read value by value and how it is written and loaded whole.
 * SetupFileReader works through the contents in order, so the ReadText and ReadNumber calls must
 * follow the order of the lines in the file. Once the contents run out, text reads as empty and
 * numbers as 0.
 */
#include "common/setup_file.h"

#include <gtest/gtest.h>

#include "platform/core/error.h"
#include "tests/support/fakes.h"

namespace tb::common {
namespace {

struct Read {
  std::vector<std::string> times;
  int col;
  int row;
};

// LISTBLD's layout: three time lines, then Col and Row.
Read ReadFive(const std::string& contents) {
  SetupFileReader reader(contents);
  Read r;
  for (int i = 0; i < 3; ++i) r.times.push_back(reader.ReadText(6));
  r.col = reader.ReadNumber();
  r.row = reader.ReadNumber();
  return r;
}

TEST(SetupFileReader, TimesAndNumbers) {
  // ReadText(6) keeps six characters and drops the rest of its line, so 1200001234 gives 120000
  // and the next read starts at 18. ReadNumber skips blank space, line ends included: an empty Col
  // line lets Col take Row's 9, and Row then finds the end and gets 0.
  const struct {
    std::string what;
    std::string contents;
    std::vector<std::string> times;
    int col, row;
  } cases[] = {
      {"plain", "063000\r\n133000\r\n000000\r\n12\r\n5\r\n", {"063000", "133000", "000000"}, 12, 5},
      {"long time line", "1200001234\r\n18\r\n000000\r\n1\r\n1\r\n", {"120000", "18", "000000"}, 1, 1},
      {"blanks and tabs before numbers", "a\r\nb\r\nc\r\n \t 7 rest\r\n\t-2\r\n", {"a", "b", "c"}, 7, -2},
      {"empty Col line takes Row's number", "1\r\n2\r\n3\r\n\r\n9\r\n", {"1", "2", "3"}, 9, 0},
      {"three lines switch the line off", "1\r\n2\r\n3\r\n", {"1", "2", "3"}, 0, 0},
      {"LF line ends", "120000\n180000\n000000\n4\n6\n", {"120000", "180000", "000000"}, 4, 6},
      {"Ctrl-Z ends the file", "120000\r\n\x1A" "180000\r\n", {"120000", "", ""}, 0, 0},
      {"empty file", "", {"", "", ""}, 0, 0},
  };
  for (const auto& c : cases) {
    const Read r = ReadFive(c.contents);
    EXPECT_EQ(r.times, c.times) << c.what;
    EXPECT_EQ(r.col, c.col) << c.what;
    EXPECT_EQ(r.row, c.row) << c.what;
  }
}

TEST(SetupFileReader, NumberThatDoesNotConvertIsError106) {
  // 40000 is all digits but lies beyond the 16-bit limit of 32767.
  for (const std::string bad : {"12A", "1.5", "x", "40000"}) {
    const std::string contents = bad + "\r\n";
    SetupFileReader reader(contents);
    try {
      reader.ReadNumber();
      ADD_FAILURE() << bad << " converted";
    } catch (const Error& e) {
      EXPECT_EQ(e.number(), err::InvalidNumericFormat) << bad;
    }
  }
}

TEST(SetupFile, WrittenWithCrLfAndReadBack) {
  testing::StationDir station;
  const dos::Drives drives = station.Drives();
  // A missing file gives nullopt, which stays distinct from an empty file.
  EXPECT_EQ(ReadSetupFile(drives, "LISTBLD.VAL"), std::nullopt);
  WriteSetupFile(drives, "LISTBLD.VAL", {"063000", "12", "5"});
  EXPECT_EQ(station.Read("LISTBLD.VAL"), "063000\r\n12\r\n5\r\n");
  EXPECT_EQ(ReadSetupFile(drives, "LISTBLD.VAL"), "063000\r\n12\r\n5\r\n");
}

}  // namespace
}  // namespace tb::common
