// The generated log through the real reception: what LOG-<day>.DAT then holds is the layout
// EXTRACT reads.
#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "playlists/receive_program_log.h"
#include "station/traffic_sim/program_log.h"
#include "tests/support/fake_app.h"

namespace tb::testing {
namespace {

// Feeds the log to the fake COM1 and returns the file that reception wrote. ReceiveProgramLog
// returns true when it aborts. The check is an EXPECT because ASSERT cannot be used in a function
// that returns a value.
std::string Received(const std::string& log, const std::string& day = "MON") {
  StationDir dir;
  FakeStation s{dir};
  s.com1.Feed(log);
  EXPECT_FALSE(ReceiveProgramLog(s.app, day)) << "reception aborted";
  return dir.Read("LOG-" + day + ".DAT");
}

std::vector<std::string> Lines(const std::string& file) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < file.size();) {
    std::size_t end = file.find("\r\n", at);
    lines.push_back(file.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// An event carries one to seven numbers, so its length varies up to the padding; the test checks
// the full 76 characters separately.
const std::regex kEvent(R"((\d\d:\d\d:\d\d| {8}) \d\d:\d\d:\d\d "[A-Z -]{16}" \d{4}( \d{4}){0,6} *)");
// The columns add up to 8 + 1 + 8 + 1 + 16 + 1 + 4 + 25 = 64, so the two marker letters stand at
// indexes 64 and 67, where the test reads them, and the line is 76 long.
const std::regex kSpot(R"((\d\d:\d\d:\d\d| {8}) \d\d:\d\d:\d\d [A-Z ]{16} (\d{4}| {4}) {25}[CVAR]  [CVAR]  {7})");

TEST(GeneratedLog, ReceivedItHoldsTheSignOffThenEventAndSpotLinesOnly) {
  station::LogPlan plan;
  plan.day = "WED";
  // This date is a Sunday; day and date go into the heading as given, without being matched.
  plan.date = "03-17-1991";
  std::string log = station::ProgramLog(plan);
  std::vector<std::string> lines = Lines(Received(log, "WED"));
  ASSERT_FALSE(lines.empty());
  // The day name is padded to nine characters. WEDNESDAY fills them all, so no space comes before
  // the date.
  EXPECT_EQ(lines[0], "WEDNESDAY03-17-1991");
  int events = 0, spots = 0, notes = 0;
  bool untimedEvent = false, untimedSpot = false, remote = false;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (std::regex_match(line, kEvent)) {
      EXPECT_EQ(line.size(), 76u) << line;
      ++events;
      // A blank first column means that the line has no start time.
      untimedEvent |= line[0] == ' ';
    } else if (std::regex_match(line, kSpot)) {
      ++spots;
      untimedSpot |= line[0] == ' ';
      remote |= line.substr(64, 5) == "R  R ";
      EXPECT_EQ(line[64], line[67]) << line;
    } else {
      EXPECT_NE(line.find('*'), std::string::npos) << "neither event, spot nor note: " << line;
      ++notes;
    }
  }
  std::smatch total;
  ASSERT_TRUE(std::regex_search(log, total, std::regex("TOTAL PROGRAM EVENTS: (\\d+)")));
  // The total comes from the log as sent and the counts from the file as received, so a line lost
  // on the way would show. Notes are not part of the total.
  EXPECT_EQ(events + spots, std::stoi(total[1]));
  EXPECT_GT(events, 20);  // 06:00 to midnight
  EXPECT_GT(notes, 0);
  EXPECT_TRUE(untimedEvent && untimedSpot && remote);
  // The end line, far past column 76, is what ended the reception.
  EXPECT_EQ(log.substr(log.rfind("END OF LOG") - 102, 22), "TOTAL PROGRAM EVENTS: ");
}

TEST(GeneratedLog, ItsFaultsLeaveTheReceivedFileUnchanged) {
  station::LogPlan plan;
  plan.programs = 12;
  const std::string clean = Received(station::ProgramLog(plan));
  // Seed and program count stay the same, so a difference in the file could only come from the two
  // faults.
  plan.longLine = true;
  plan.afterEnd = true;
  EXPECT_EQ(Received(station::ProgramLog(plan)), clean);
}

// A small log whole, as the file it becomes: untimed lines and the markers in their columns.
TEST(GeneratedLog, TwoProgramsWhole) {
  station::LogPlan plan;
  plan.programs = 2;
  // The seed fixes every title, number and length below, so a change in how the generator draws
  // them changes this text.
  plan.seed = 7;
  // The times add up: 58 minutes from 06:00:00 lead to the spots at 06:58:00, and their 30 + 10 +
  // 30 + 30 + 20 = 120 seconds to the next event at 07:00:00. The heading comes from the plan's
  // default day and date.
  EXPECT_EQ(Received(station::ProgramLog(plan)),
      "MONDAY   03-15-1991\r\n"
      "06:00:00 00:58:00 \"MIDDAY NEWS     \" 3870 4945 9804 7511 5100 9801          \r\n"
      "06:58:00 00:00:30 NEWS TEASE       1780                         V  V        \r\n"
      "         00:00:10 SHOE CITY        5749                         C  C        \r\n"
      "         00:00:30 NEWS TEASE       4536                         V  V        \r\n"
      "         00:00:30 NEWS PROMO       7246                         A  A        \r\n"
      "         00:00:20 FURNITURE MART   1224                         C  C        \r\n"
      "07:00:00 00:28:00 \"MIDDAY NEWS     \" 5936 8116                              \r\n"
      "07:28:00 00:00:10 SHOE CITY        5710                         C  C        \r\n"
      "         00:00:30 NEWS TEASE       5209                         V  V        \r\n"
      "         00:00:30 LOTTO NIGHT      4351                         C  C        \r\n"
      "         00:00:30 FURNITURE MART   8541                         C  C        \r\n"
      "         00:00:20 NEWS PROMO       6153                         A  A        \r\n");
}

}  // namespace
}  // namespace tb::testing
