/*
 * Exercises the unattended program from its plain functions up to whole station runs. The parser,
 * the day arithmetic and the status byte are checked with bare values; the readiness check and the
 * alert bookkeeping run against a FakeStation over a StationDir. Those station tests prepare
 * devices or files, call the production function, then read back its text, its status and the
 * files it left. In the alert tests the order of the Note calls matters, because each one acts on
 * the state file the one before it left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "alerts/alert.h"
#include "platform/core/error.h"
#include "tests/support/fake_app.h"
#include "unattended/command_line.h"
#include "unattended/daily_job.h"
#include "unattended/night_outcome.h"
#include "unattended/readiness_check.h"

namespace tb::unattended {
namespace {

using testing::FakeStation;
using testing::StationDir;
using testing::Variables;

TEST(CommandLine, TheDailyJobsWordsAndWhatTheyRefuse) {
  // The day comes back in upper case however it was typed, and 0.5 minutes becomes 30 seconds.
  const Command daily = ParseCommandLine({"--daily", "mon", "--wait", "0.5", "--printer-down",
                                          "continue"});
  EXPECT_EQ(daily.kind, Command::Kind::Daily);
  EXPECT_EQ(daily.daily.day, "MON");
  EXPECT_EQ(daily.daily.waitSeconds, 30);
  EXPECT_EQ(daily.daily.printerDown, PrinterDown::Continue);
  const Command defaults = ParseCommandLine({"--daily", "next"});
  EXPECT_EQ(defaults.daily.day, "NEXT");
  EXPECT_EQ(defaults.daily.waitSeconds, 120 * 60);
  EXPECT_EQ(defaults.daily.printerDown, PrinterDown::Stop);
  EXPECT_EQ(ParseCommandLine({}).kind, Command::Kind::Menu);
  EXPECT_EQ(ParseCommandLine({"anything"}).kind, Command::Kind::Menu);
  EXPECT_EQ(ParseCommandLine({"--check"}).kind, Command::Kind::Check);
  EXPECT_EQ(ParseCommandLine({"--service-failed"}).kind, Command::Kind::ServiceFailed);

  // Each list breaks a rule: 1441 is one past the longest wait of 24 * 60 minutes, 1e3 has a
  // character the digits-only pattern does not take, and a wait of 5 is valid in itself but has no
  // day to go with.
  const std::vector<std::vector<std::string>> refused = {
      {"--daily"},
      {"--daily", "MONDAY"},
      {"--daily", "MON", "--daily", "TUE"},
      {"--wait", "5"},
      {"--daily", "MON", "--wait", "0"},
      {"--daily", "MON", "--wait", "-1"},
      {"--daily", "MON", "--wait", "1441"},
      {"--daily", "MON", "--wait", "1e3"},
      {"--daily", "MON", "--printer-down", "maybe"},
      {"--daily", "MON", "extra"},
      {"--check", "now"},
      {"--no-such-option"},
  };
  for (const auto& words : refused) {
    EXPECT_THROW(ParseCommandLine(words), std::invalid_argument) << words.back();
  }
}

TEST(DailyJob, NextIsTheDayAfterToday) {
  // 03-15-1991 was a Friday; 12-31-2028 a Sunday, the year's end.
  EXPECT_EQ(DayAfter({1991, 3, 15, 23, 0, 0}).code, "SAT");
  EXPECT_EQ(DayAfter({2028, 12, 31, 1, 0, 0}).code, "MON");
  // A leap year's 28th of February, a Wednesday: the next day is the 29th, a Thursday.
  EXPECT_EQ(DayAfter({2024, 2, 28, 1, 0, 0}).code, "THU");
}

TEST(ReadinessCheck, WhatThePrintersStatusByteMeans) {
  // 223 is 0xDF, with 0x80, 0x10 and 0x08 set and 0x20 clear. 95 is 0x5F, the same but for 0x80,
  // so busy is the one fault left.
  EXPECT_EQ(PrinterStatusMeaning(223), "ready");
  EXPECT_EQ(PrinterStatusMeaning(95), "busy");
  EXPECT_EQ(PrinterStatusMeaning(0x80 | 0x20 | 0x10 | 0x08), "out of paper");
  EXPECT_EQ(PrinterStatusMeaning(0x00), "busy, off line, in error");
  // All bits set is still a fault, because 0x20 counts against the printer when set, while 0x80,
  // 0x10 and 0x08 count when clear.
  EXPECT_EQ(PrinterStatusMeaning(0xFF), "out of paper");
}

// The check on a station where everything is ready, then with each piece missing.
TEST(ReadinessCheck, EachMissingPieceIsSaidAndTheFirstGivesStatus1) {
  struct Case {
    const char* name;
    std::function<void(FakeStation&, StationDir&)> spoil;
    // The name of the line expected to fail first, or nullptr when the whole check should pass.
    const char* firstNotReady;
  };
  // Each case spoils one thing, so the line it breaks is also the first one not ready.
  const std::vector<Case> cases = {
      {"all ready", [](FakeStation&, StationDir&) {}, nullptr},
      {"COM1", [](FakeStation& s, StationDir&) { s.com1.failOpenWith = err::DeviceUnavailable; },
       "COM1"},
      {"printer", [](FakeStation& s, StationDir&) { s.printer.status = 95; }, "printer"},
      {"drive B:", [](FakeStation&, StationDir& d) { std::filesystem::remove_all(d.DriveB()); },
       "drive B:"},
      {"records", [](FakeStation&, StationDir& d) { d.Write("cassette.rpt", "1234 x\r\n"); },
       "records"},
  };
  for (const Case& c : cases) {
    // A new directory and station for each case, so the damage of one cannot reach the next.
    StationDir dir;
    std::filesystem::create_directory(dir.DriveB());
    FakeStation station(dir);
    c.spoil(station, dir);
    std::ostringstream out;
    const int status = ReportReadiness(station.app, out);
    const std::string text = out.str();
    SCOPED_TRACE(std::string(c.name) + ":\n" + text);
    // All five lines must appear even after a failure, since the check goes on past the first
    // fault. The newline put before the text lets the first line match as well, while names in
    // mid-line do not.
    for (const char* what : {"COM1 ", "printer ", "drive B: ", "records ", "archive "}) {
      EXPECT_NE(("\n" + text).find(std::string("\n") + what), std::string::npos) << what;
    }
    if (!c.firstNotReady) {
      EXPECT_EQ(status, 0);
      EXPECT_NE(text.find("Ready for the night.\n"), std::string::npos);
    } else {
      EXPECT_EQ(status, 1);
      EXPECT_NE(text.find(std::string(c.firstNotReady) + " NOT READY ("), std::string::npos);
      EXPECT_NE(text.find("Not ready: " + std::string(c.firstNotReady) + ".\n"),
                std::string::npos);
    }
    EXPECT_FALSE(station.com1.open) << "COM1 left open";
    // The folder is tested first because the drive B: case has removed it.
    EXPECT_TRUE(!std::filesystem::exists(dir.DriveB()) || dir.DriveBFiles().empty())
        << "the probe of drive B: was left there";
  }
}

// An alert command that appends each event's name and status to a file of the station.
Settings AlertingSettings(const StationDir& dir) {
  // The quotes keep a path with spaces one word for the shell, and appending keeps the alerts in
  // the order they were raised.
  return dir.Settings(Variables(
      {{"TB_ALERT", "echo \"$TB_ALERT_EVENT $TB_ALERT_STATUS $TB_ALERT_DAY\" >> '" +
                        (dir.Path() / "alerts").string() + "'"},
       {"TB_METRICS", "tapebank.prom"}}));
}

TEST(NightOutcome, OneAlertPerFailureAndOneRecoveryAfter) {
  StationDir dir;
  FakeStation station(dir);
  station.app.settings = AlertingSettings(dir);
  App& app = station.app;
  auto run = [&](int status, bool interrupted) {
    NoteJobStarted(app);
    NoteJobEnded(app, "MON", {.status = status, .interrupted = interrupted, .message = "why",
                              .pullListsPrinted = true});
  };
  run(0, false);
  EXPECT_FALSE(dir.Has("alerts"));
  // The 57 leaves the state failed, so the next start writes running-after-failure. The 143 is
  // told as an interruption and leaves failed again. The first success then tells the recovery and
  // removes the state, so the second has nothing to tell.
  run(57, false);
  run(143, true);
  run(0, false);
  run(0, false);
  EXPECT_EQ(dir.Read("alerts"),
            "daily-failed 57 MON\ndaily-interrupted 143 MON\ndaily-recovered 0 MON\n");
  EXPECT_FALSE(dir.Has(kNightState));
  EXPECT_NE(dir.Read("tapebank.prom").find("tapebank_daily_last_status 0\n"), std::string::npos);
}

TEST(NightOutcome, TheServiceFailureIsAlertedOnlyWhenTheJobSaidNothing) {
  StationDir dir;
  FakeStation station(dir);
  station.app.settings = AlertingSettings(dir);
  App& app = station.app;
  // A job that failed told of it itself.
  NoteJobStarted(app);
  NoteJobEnded(app, "TUE", {.status = 68, .interrupted = false, .message = "",
                            .pullListsPrinted = true});
  NoteServiceFailed(app);
  // One killed on its way (SIGKILL, the machine down) said nothing.
  NoteJobStarted(app);
  // The state is running-after-failure here, not failed, so this call alerts; it also sets failed,
  // which makes the next success a recovery.
  NoteServiceFailed(app);
  NoteJobStarted(app);
  NoteJobEnded(app, "TUE", {.status = 0, .interrupted = false, .message = "",
                            .pullListsPrinted = true});
  // The service alert has no day, hence the space that ends its line.
  EXPECT_EQ(dir.Read("alerts"), "daily-failed 68 TUE\nservice-failed 1 \ndaily-recovered 0 TUE\n");
}

}  // namespace
}  // namespace tb::unattended
