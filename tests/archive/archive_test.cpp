/*
 * Tests the as-run archive from the bottom up: the digest, a log's date, the archive name, the
 * storing of logs and the ledger. Logs are put together in memory from small record helpers;
 * Identify gives their hash and date, and Keep stores them under a name made of both. Later tests
 * work out their expected names and ledger lines with Sha256Hex, which is why it is first checked
 * against known digests. Ledger text is written and read back, then spoiled in one place at a
 * time.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

#include "archive/asrun_archive.h"
#include "archive/ledger.h"
#include "archive/log_identity.h"
#include "archive/sha256.h"
#include "platform/core/damaged_file.h"
#include "record_layouts/asrun_record.h"
#include "tests/support/fakes.h"

namespace tb::archive {
namespace {

using tb::testing::StationDir;

// Records as the TapeBank writes them, as far as their date goes.
std::string DateRecord(std::uint8_t month, std::uint8_t day, std::uint8_t year) {
  // The filler leaves all other fields at FF. The date bytes carry two decimal digits each, so
  // December is 0x12 and not 12.
  std::string r(asrun::kRecordSize, '\xFF');
  r[asrun::kKind] = static_cast<char>(asrun::kDateRecord);
  r[asrun::kLogMonth] = static_cast<char>(month);
  r[asrun::kLogDay] = static_cast<char>(day);
  r[asrun::kLogYear] = static_cast<char>(year);
  return r;
}

std::string Play(const std::string& cassette) {
  std::string r(asrun::kRecordSize, '\xFF');
  r[asrun::kKind] = 0;
  // Replaces as many bytes as the cassette has, so the record keeps its size and the next one in a
  // log starts where it should.
  r.replace(asrun::kCassette, cassette.size(), cassette);
  return r;
}

std::string LogBytes(std::initializer_list<std::string> records) {
  std::string bytes;
  for (const std::string& r : records) bytes += r;
  return bytes;
}

TEST(Sha256, KnownDigests) {
  EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(LogDate, FirstDateRecordWithARealDateElseTheModificationTime) {
  // tm counts years from 1900 and months from 0, so 11 is December. Noon keeps the date the same
  // should the time shift by some hours.
  std::tm noon{};
  noon.tm_year = 2026 - 1900;
  noon.tm_mon = 11;
  noon.tm_mday = 30;
  noon.tm_hour = 12;
  const std::time_t modified = std::mktime(&noon);
  // The first usable date record wins, even after other records. Two-digit years fall in either
  // century: 0x91 is 1991 and 0x76 is 1976, but 0x05 is 2005 and 0x26 is 2026. The last three logs
  // have no date record, one being empty and one too short for a record, and take the modification
  // date.
  const struct {
    std::string log;
    std::string date;
  } cases[] = {
      {LogBytes({DateRecord(0x12, 0x30, 0x26), DateRecord(0x01, 0x02, 0x27)}), "2026-12-30"},
      {LogBytes({Play("1234"), DateRecord(0x03, 0x15, 0x91)}), "1991-03-15"},
      {LogBytes({DateRecord(0x03, 0x15, 0x05)}), "2005-03-15"},
      // No month, month 13, day 0, a year byte that is not two digits: no date.
      {LogBytes({DateRecord(0xFF, 0x15, 0x91), DateRecord(0x13, 0x15, 0x91),
                 DateRecord(0x03, 0x00, 0x91), DateRecord(0x03, 0x15, 0xA1),
                 DateRecord(0x07, 0x04, 0x76)}),
       "1976-07-04"},
      {LogBytes({Play("1234")}), "2026-12-30"},
      {"", "2026-12-30"},
      {"short", "2026-12-30"},
  };
  for (const auto& c : cases) EXPECT_EQ(LogDate(c.log, modified), c.date) << c.date;
}

TEST(ArchiveName, DateAndTwelveHexDigits) {
  LogIdentity id{Sha256Hex("abc"), "2026-12-30"};
  EXPECT_EQ(ArchiveName(id), "ASRUN-2026-12-30-ba7816bf8f01.LOG");
  std::optional<NameParts> parts = ParseArchiveName("ASRUN-2026-12-30-ba7816bf8f01.LOG");
  ASSERT_TRUE(parts);
  EXPECT_EQ(parts->date, "2026-12-30");
  EXPECT_EQ(parts->hashStart, "ba7816bf8f01");
  // Near misses: a hash start of 11 digits, one in capitals, a date of the right length with its
  // dash in the wrong place, and a right name with something after it.
  for (const char* other : {"ASRUN.LOG", "ASRUN-2026-12-30-ba7816bf8f0.LOG",
                            "ASRUN-2026-12-30-BA7816BF8F01.LOG", "ASRUN-2026-1-300-ba7816bf8f01.LOG",
                            "LEDGER.TXT", "ASRUN-2026-12-30-ba7816bf8f01.LOG.x"}) {
    EXPECT_FALSE(ParseArchiveName(other)) << other;
  }
}

TEST(Archive, TheSameBytesAreStoredOnce) {
  StationDir dir;
  const std::filesystem::path folder = dir.Settings().archive;
  const std::string log = LogBytes({DateRecord(0x12, 0x30, 0x26), Play("1234")});
  // Differs from the first log in the cassette alone, so the two share a date and only the hash
  // keeps their names apart.
  const std::string other = LogBytes({DateRecord(0x12, 0x30, 0x26), Play("4321")});
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "ASRUN")) << "made when first needed";
  // The 0 is a modification time, which plays no part here because the log has a date record.
  std::string name = Keep(folder, log, Identify(log, 0));
  EXPECT_EQ(name, "ASRUN-2026-12-30-" + Sha256Hex(log).substr(0, 12) + ".LOG");
  EXPECT_EQ(Keep(folder, log, Identify(log, 0)), name);
  // The same bytes under another date (a log without a date record, copied later) are not
  // stored again either.
  EXPECT_EQ(Keep(folder, log, {Sha256Hex(log), "2027-01-01"}), name);
  std::string otherName = Keep(folder, other, Identify(other, 0));
  // Three calls for the one log and one for the other leave two files.
  ASSERT_EQ(ArchivedLogs(folder).size(), 2u);
  EXPECT_EQ(dir.Read("ASRUN/" + name), log);
  EXPECT_EQ(dir.Read("ASRUN/" + otherName), other);
  EXPECT_EQ(dir.Files(), std::vector<std::string>{"ASRUN"}) << "nothing else written";
}

TEST(Archive, ADamagedCopyIsWrittenAgain) {
  StationDir dir;
  const std::filesystem::path folder = dir.Settings().archive;
  const std::string log = LogBytes({DateRecord(0x12, 0x30, 0x26), Play("1234")});
  std::string name = Keep(folder, log, Identify(log, 0));
  // The name still carries the right hash, so Keep can notice the damage only by looking at the
  // content.
  dir.Write("ASRUN/" + name, "damaged");
  EXPECT_EQ(Keep(folder, log, Identify(log, 0)), name);
  EXPECT_EQ(dir.Read("ASRUN/" + name), log);
}

TEST(Archive, FolderFromTheSetting) {
  StationDir dir;
  const Settings settings =
      dir.Settings(testing::Variables({{"TB_ARCHIVE", (dir.Path() / "elsewhere").string()}}));
  Keep(settings.archive, "x", Identify("x", 0));
  // Only the start of the name is compared: the log has no date record, so its date comes from
  // time 0, and which day that is can depend on the time zone.
  EXPECT_EQ(std::filesystem::directory_iterator(dir.Path() / "elsewhere")->path().filename().string()
                .substr(0, 6),
            "ASRUN-");
}

TEST(Ledger, LinesReadBackAndADamagedLineIsNamed) {
  StationDir dir;
  const std::filesystem::path folder = dir.Settings().archive;
  EXPECT_TRUE(ReadLedger(folder).empty()) << "no ledger yet";
  // One entry of each kind, as the flag is written as the word added or owed.
  const Ledger ledger = {
      {Sha256Hex("a"), "2026-12-30", "2026-12-31T06:00:00", 57, true, "9c1e0b2a4f55"},
      {Sha256Hex("b"), "2026-12-31", "2027-01-01T06:00:00", 0, false, "000000000000"},
  };
  std::filesystem::create_directory(folder);
  dir.Write("ASRUN/LEDGER.TXT", LedgerText(ledger));
  EXPECT_EQ(ReadLedger(folder), ledger);
  // Skips the 64 hex digits of the first hash, to compare the rest of the text exactly, line ends
  // included.
  EXPECT_EQ(LedgerText(ledger).substr(64), " 2026-12-30 2026-12-31T06:00:00 57 added 9c1e0b2a4f55\r\n" +
                                               Sha256Hex("b") +
                                               " 2026-12-31 2027-01-01T06:00:00 0 owed 000000000000\r\n");
  ASSERT_NE(Find(ledger, Sha256Hex("b")), nullptr);
  EXPECT_EQ(Find(ledger, Sha256Hex("c")), nullptr);

  const std::string good = LedgerText({ledger[0]});
  // Changes the first match in a copy, so each spoiled line has a single fault. The blanks around
  // 57 keep the search from matching digits inside the hash.
  auto with = [&](const std::string& from, const std::string& to) {
    return std::string(good).replace(good.find(from), from.size(), to);
  };
  // In turn: no line end, a hash one digit short, a negative status, a status with a letter, an
  // unknown word, capitals in the last field, a doubled blank, and a blank in place of the T.
  for (const std::string& bad :
       {good.substr(0, good.size() - 2), good.substr(1), with(" 57 ", " -1 "), with(" 57 ", " 5x "),
        with("added", "paid"), with("9c1e0b2a4f55", "9C1E0B2A4F55"), with(" added", "  added"),
        with("T06:", " 06:")}) {
    dir.Write("ASRUN/LEDGER.TXT", good + bad);
    try {
      ReadLedger(folder);
      // Reached only when nothing was thrown, which would otherwise pass unnoticed.
      ADD_FAILURE() << bad;
    } catch (const DamagedFile& e) {
      EXPECT_EQ(e.file(), "LEDGER.TXT");
      EXPECT_EQ(e.problem(), "line 2 is not an entry") << bad;
    }
  }
}

// A date or a time that no clock shows makes the line no entry; real ones, leap days among
// them, are entries.
TEST(Ledger, ImpossibleDatesAndTimesAreNoEntries) {
  const std::string hash = Sha256Hex("a");
  auto line = [&](const std::string& date, const std::string& when) {
    return hash + " " + date + " " + when + " 57 added 9c1e0b2a4f55";
  };
  // Each pair has one impossible half beside a valid one, so the refusal can come from that half
  // alone. 1900 was no leap year, being divisible by 100 but not by 400.
  for (const auto& [date, when] : std::vector<std::pair<std::string, std::string>>{
           {"1991-13-45", "1991-03-15T08:30:00"}, {"1991-00-10", "1991-03-15T08:30:00"},
           {"1991-02-29", "1991-03-15T08:30:00"}, {"1991-04-31", "1991-03-15T08:30:00"},
           {"1991-03-00", "1991-03-15T08:30:00"}, {"1991-03-15", "1991-03-15T99:30:00"},
           {"1991-03-15", "1991-03-15T24:00:00"}, {"1991-03-15", "1991-03-15T08:60:00"},
           {"1991-03-15", "1991-03-15T08:30:60"}, {"1991-03-15", "1900-02-29T08:30:00"}}) {
    EXPECT_FALSE(ParseLedgerLine(line(date, when))) << date << " " << when;
  }
  // 2000 is divisible by 400 and so has its leap day, and the times are the last and the first
  // second of a day. The second pair has a log date later than its entry time, so the two are not
  // held against each other.
  for (const auto& [date, when] : std::vector<std::pair<std::string, std::string>>{
           {"2024-02-29", "2000-02-29T23:59:59"}, {"1991-12-31", "1991-01-01T00:00:00"}}) {
    EXPECT_TRUE(ParseLedgerLine(line(date, when))) << date << " " << when;
  }
}

}  // namespace
}  // namespace tb::archive
