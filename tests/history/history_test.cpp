/*
 * Builds small day archives in a scratch directory and checks that their chain of manifests shows
 * up damage, outlives pruning and comes whole through kills and a full disk. A test makes its own
 * History, puts days in through a HistoryWriter and reads them back with ReadChain,
 * CurrentManifest or CheckHistory, where an empty list of problems means a whole chain. Manifests
 * are numbered in the order the steps were made, not by date, so expected numbers depend on the
 * order of the Add calls. Daily jobs, corrections and prunes go through the same chain and are
 * checked the same way.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "archive/sha256.h"
#include "history/chain_file.h"
#include "history/corrections.h"
#include "history/day_archive.h"
#include "history/day_files.h"
#include "history/history_check.h"
#include "history/iso_date.h"
#include "history/retention.h"
#include "history/station_history.h"
#include "platform/core/error.h"
#include "platform/process/login_name.h"
#include "tests/support/fakes.h"
#include "tests/support/fault_points.h"

namespace tb::history {
namespace {

using namespace tb::testing;
namespace fs = std::filesystem;

struct History {
  StationDir dir;
  fs::path Folder() const { return dir.Path() / "HISTORY"; }
  // Opens a writer for this one step and drops what its Add returns. A test that must know whether
  // a step was made uses a writer of its own.
  void Add(const std::string& date, const std::vector<NewFile>& files) const {
    HistoryWriter writer(Folder());
    writer.Add(date, files);
  }
  std::vector<std::string> Problems() const { return CheckHistory(Folder()).problems; }
  // Three days, the first given a second step after the others.
  void ThreeDays() const {
    // The order fixes the manifest numbers that the tests name: 1 is the 28th, 2 the 29th, 3 the
    // 30th and 4 the 28th again. Another order would break the expected messages.
    Add("2026-12-28", {{"JOB1-A-MON.LST", "monday's list"}});
    Add("2026-12-29", {{"JOB1-A-TUE.LST", "tuesday's list"}});
    Add("2026-12-30", {{"JOB1-A-WED.LST", "wednesday's list"}});
    Add("2026-12-28", {{"ASRUN-000000000001.LOG", "monday's plays"}});
  }
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(DayArchive, StepsFormOneChainAndEachFileIsStoredOnce) {
  History h;
  h.ThreeDays();
  EXPECT_TRUE(h.Problems().empty()) << Joined(h.Problems());
  const ChainState chain = ReadChain(h.Folder());
  // The head is the latest step, not the latest date: step 4 belongs to the 28th, and its link
  // back names the 30th, the day of step 3.
  EXPECT_EQ(chain.head.sequence, 4);
  EXPECT_EQ(chain.head.date, "2026-12-28");
  const Manifest monday = *CurrentManifest(h.Folder(), "2026-12-28");
  // Stops the test here on another count, since files[1] is read below.
  ASSERT_EQ(monday.files.size(), 2u) << "the latest manifest lists all of the day's files";
  EXPECT_EQ(monday.previous.date, "2026-12-30");
  EXPECT_EQ(monday.files[1].sha256, archive::Sha256Hex("monday's plays"));
  EXPECT_EQ(h.dir.Read("HISTORY/2026-12-28/JOB1-A-MON.LST"), "monday's list");

  HistoryWriter writer(h.Folder());
  // Add answers false when the name is already stored with the same bytes; the same name with
  // other bytes throws instead.
  EXPECT_FALSE(writer.Add("2026-12-28", {{"JOB1-A-MON.LST", "monday's list"}}))
      << "the same file again is no step";
  try {
    writer.Add("2026-12-28", {{"JOB1-A-MON.LST", "another list"}});
    FAIL() << "a stored file was replaced";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), err::FileAlreadyExists);
  }
  // Read again after the refused Add, to show that it threw before touching the stored file.
  EXPECT_EQ(h.dir.Read("HISTORY/2026-12-28/JOB1-A-MON.LST"), "monday's list");
}

struct Breaking {
  const char* name;
  std::function<void(const History&)> breakIt;
  const char* problem;  // in the first problem named
};

// A fresh archive is broken for each case, and only the first problem is compared. The order in
// which CheckHistory reports therefore matters: a new check that speaks earlier can fail a case
// even though the damage is still found.
TEST(DayArchiveCheck, CatchesEveryWayOfBreakingTheChain) {
  const Breaking cases[] = {
      {"a changed byte",
       [](const History& h) { h.dir.Write("HISTORY/2026-12-29/JOB1-A-TUE.LST", "tuesday's lisT"); },
       "2026-12-29/JOB1-A-TUE.LST: changed since it was stored"},
      {"a missing file",
       [](const History& h) { fs::remove(h.Folder() / "2026-12-29/JOB1-A-TUE.LST"); },
       "2026-12-29/JOB1-A-TUE.LST: missing"},
      {"a file slipped in",
       [](const History& h) { h.dir.Write("HISTORY/2026-12-29/B-TUE.LST", "x"); },
       "2026-12-29/B-TUE.LST: in no manifest"},
      {"a day removed",
       [](const History& h) { fs::remove_all(h.Folder() / "2026-12-29"); },
       "manifest 2 is missing from the chain"},
      {"the latest day removed",
       [](const History& h) {
         // Takes away the manifest and the one file it added, so the day folders look like a whole
         // chain of three steps. Step 4 can be missed only by a record kept outside them.
         fs::remove(h.Folder() / "2026-12-28" / ManifestName(4));
         fs::remove(h.Folder() / "2026-12-28/ASRUN-000000000001.LOG");
       },
       "manifest 4 is missing from the chain"},
      {"two days swapped",
       [](const History& h) {
         // Goes through a third name, because a folder can't be renamed onto one that holds files.
         fs::rename(h.Folder() / "2026-12-29", h.Folder() / "swap");
         fs::rename(h.Folder() / "2026-12-30", h.Folder() / "2026-12-29");
         fs::rename(h.Folder() / "swap", h.Folder() / "2026-12-30");
       },
       "it says it is manifest 3 of 2026-12-30"},
      {"a manifest rewritten to match a changed file",
       [](const History& h) {
         const std::string old = h.dir.Read("HISTORY/2026-12-29/" + ManifestName(2));
         std::string text = old;
         const std::string sha = archive::Sha256Hex("tuesday's list");
         // Relies on the manifest holding the hash just as Sha256Hex writes it. If it did not,
         // find would give npos and replace would throw, so the case can't pass with the manifest
         // unchanged.
         text.replace(text.find(sha), sha.size(), archive::Sha256Hex("tuesday's lisT"));
         h.dir.Write("HISTORY/2026-12-29/" + ManifestName(2), text);
         // File and manifest 2 now agree with each other, so only the link that manifest 3 keeps
         // to manifest 2 gives the change away.
         h.dir.Write("HISTORY/2026-12-29/JOB1-A-TUE.LST", "tuesday's lisT");
       },
       "manifest 3 of 2026-12-30: manifest 2 of 2026-12-29 is not as it was"},
  };
  for (const Breaking& c : cases) {
    History h;
    h.ThreeDays();
    c.breakIt(h);
    const std::vector<std::string> problems = h.Problems();
    ASSERT_FALSE(problems.empty()) << c.name;
    EXPECT_NE(problems.front().find(c.problem), std::string::npos)
        << c.name << ":\n" << Joined(problems);
  }
}

TEST(DayArchiveRetention, APruneKeepsTheChainWholeAndKeepsAnUncountedDay) {
  History h;
  for (int day = 1; day <= 5; ++day) {
    h.Add("2026-12-0" + std::to_string(day), {{"JOB1-A-MON.LST", "list " + std::to_string(day)}});
  }
  // The 2nd's as-run log was never counted: no ledger names it.
  h.Add("2026-12-02", {{"ASRUN-000000000002.LOG", "plays"}});
  h.Add("2026-12-04", {{"JOB2-A-MON.LST", "a corrected list"}});
  HistoryWriter writer(h.Folder());
  const DateTime now{2026, 12, 6, 6, 0, 0};
  // Three days before the 6th is the 3rd, so the 3rd to the 5th stay and the 1st and 2nd are due.
  // The 2nd is held back for its uncounted log.
  Prune prune = PruneDays(writer, h.dir.Path() / "ASRUN", now, "operator", 3);
  EXPECT_EQ(prune.removed, (std::vector<std::string>{"2026-12-01"}));
  EXPECT_EQ(prune.keptUncounted, (std::vector<std::string>{"2026-12-02"}));
  EXPECT_EQ(Days(h.Folder()),
            (std::vector<std::string>{"2026-12-02", "2026-12-03", "2026-12-04", "2026-12-05",
                                      "2026-12-06"}))
      << "the prune is a correction of the 6th";
  EXPECT_TRUE(h.Problems().empty()) << Joined(h.Problems());

  // On the 9th the limit moves to the 6th, so the 3rd, 4th and 5th go. The 6th stays, and the 2nd
  // is still not among those removed.
  prune = PruneDays(writer, h.dir.Path() / "ASRUN", {2026, 12, 9, 6, 0, 0}, "operator", 3);
  EXPECT_EQ(prune.removed, (std::vector<std::string>{"2026-12-03", "2026-12-04", "2026-12-05"}));
  EXPECT_TRUE(h.Problems().empty()) << Joined(h.Problems());
  const std::vector<std::string> corrections = CorrectionTexts(h.Folder());
  ASSERT_EQ(corrections.size(), 2u);
  EXPECT_NE(corrections[1].find("BY operator\r\nWHAT retention of 3 days: prune\r\n"), std::string::npos);
}

TEST(DayArchiveSteps, AKillAtEveryWriteLeavesTheDayWholeOrAsItWas) {
  History h;
  h.ThreeDays();
  // Lies beside HISTORY, not in it, so that CheckHistory doesn't meet the copy.
  const fs::path saved = h.dir.Path() / "saved";
  fs::copy(h.Folder(), saved, fs::copy_options::recursive);
  const std::vector<NewFile> files = {{"JOB2-A-WED.LST", "a new list"}, {"JOB2-B-WED.LST", "b"}};
  int runs = KillAtEveryWrite(
      [&] { h.Add("2026-12-30", files); },
      [&](int n) {
        {
          // Opened and closed before the checks, since the recovery is done by the writer's
          // constructor.
          HistoryWriter after(h.Folder());  // finishes or undoes what the kill left
        }
        EXPECT_TRUE(h.Problems().empty()) << "killed at write " << n << ":\n" << Joined(h.Problems());
        const Manifest m = *CurrentManifest(h.Folder(), "2026-12-30");
        // One file is the day as it was, three is the day with both new ones; two would be half a
        // step.
        EXPECT_TRUE(m.files.size() == 1 || m.files.size() == 3) << "killed at write " << n;
        EXPECT_FALSE(fs::exists(h.Folder() / kIncoming)) << "killed at write " << n;
        if (n == 0) {
          EXPECT_EQ(m.files.size(), 3u);
        }
        // Puts the old state back for the next run. With the files already stored, Add would find
        // nothing new and there would be no step to kill.
        fs::remove_all(h.Folder());
        fs::copy(saved, h.Folder(), fs::copy_options::recursive);
      });
  if (runs < 0) GTEST_SKIP() << "the system does not let a test trace its child";
  // Fails when there were too few runs, so the checks above can't pass merely by being seldom
  // reached.
  EXPECT_GT(runs, 4);
}

TEST(DayArchiveSteps, AFullDiskStopsTheStepWithNothingHalfWritten) {
  History h;
  const std::string problem = WithFullFolder(h.Folder(), [&]() -> std::string {
    try {
      h.Add("2026-12-30", {{"JOB1-A-WED.LST", std::string(100000, 'x')}});
      return "the step went through on a full disk";
    } catch (const Error& e) {
      if (e.number() != err::DiskFull) return std::string("error ") + e.what();
    }
    // The archive was empty before, so a step undone in full leaves neither an incoming folder,
    // nor the day's folder, nor a chain file.
    if (fs::exists(h.Folder() / kIncoming) || fs::exists(h.Folder() / "2026-12-30") ||
        fs::exists(h.Folder() / kChainFile)) {
      return "something of the step was left";
    }
    return {};
  });
  EXPECT_EQ(problem, "");
}

TEST(DailyJobFiles, ASecondJobOfADateKeepsBothTheLaterCurrent) {
  History h;
  const std::string log = "MONDAY   12-28-2026\r\nevent\r\n";
  h.dir.Write("LOG-MON.DAT", log);
  h.dir.Write("A-MON.LST", "first list");
  // Also a Monday, a week after the log's date, so the result shows which of the two dates was
  // used.
  const auto announced = *ParseIsoDate("2027-01-04");
  HistoryWriter writer(h.Folder());
  EXPECT_EQ(KeepDailyJob(writer, h.dir.Drives(), "MON", announced), "2026-12-28")
      << "the sign-off line's date";
  EXPECT_EQ(KeepDailyJob(writer, h.dir.Drives(), "MON", announced), "2026-12-28");
  EXPECT_EQ(ReadChain(h.Folder()).head.sequence, 1) << "the same job again is kept once";
  // Only the list changes, not the log; that is enough to make a second job of the date.
  h.dir.Write("A-MON.LST", "corrected list");
  KeepDailyJob(writer, h.dir.Drives(), "MON", announced);
  const DayFiles files = CurrentFiles(*CurrentManifest(h.Folder(), "2026-12-28"));
  EXPECT_EQ(files.job, 2);
  EXPECT_EQ(files.lists, std::vector<std::string>{"JOB2-A-MON.LST"});
  EXPECT_EQ(h.dir.Read("HISTORY/2026-12-28/JOB1-A-MON.LST"), "first list");
  EXPECT_EQ(h.dir.Read("HISTORY/2026-12-28/JOB2-A-MON.LST"), "corrected list");

  h.dir.Write("LOG-MON.DAT", "no sign-off\r\n");
  EXPECT_EQ(KeepDailyJob(writer, h.dir.Drives(), "MON", announced), "2027-01-04")
      << "no date in the log: the announced one";
}

TEST(Corrections, CarryTheLoginNameTheTimeAndBothValues) {
  History h;
  RecordChange(h.dir.Settings(), {2026, 12, 30, 18, 4, 5}, "play count of cassette 5286 (entry C)",
               "41", "0");
  const std::vector<std::string> texts = CorrectionTexts(h.Folder());
  ASSERT_EQ(texts.size(), 1u);
  // The name is asked for at run time because it depends on the account that runs the test.
  EXPECT_EQ(texts[0], "WHEN 2026-12-30T18:04:05\r\nBY " + LoginName() +
                          "\r\nWHAT play count of cassette 5286 (entry C)\r\nWAS 41\r\nBECAME 0\r\n");
  // A correction is a step of the chain too, so the check must accept the archive with it.
  EXPECT_TRUE(h.Problems().empty());
}

}  // namespace
}  // namespace tb::history
