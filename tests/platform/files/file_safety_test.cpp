// Files are written all or nothing, never through a link or into a non-regular file, and
// read only from regular files within a limit.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/core/ascii_case.h"
#include "platform/files/bounded_read.h"
#include "platform/files/dos_files.h"
#include "platform/files/file_replacement.h"
#include "platform/files/private_file.h"
#include "tests/support/error_of.h"
#include "tests/support/fakes.h"

namespace tb {
namespace {

using testing::ErrorOf;

namespace fs = std::filesystem;
using testing::StationDir;

// A test that would block on a FIFO ends with SIGALRM instead of hanging.
struct TimeLimit {
  // The default action of SIGALRM ends the whole process. The destructor cancels the alarm, or it
  // would strike during some later test.
  TimeLimit() { ::alarm(20); }
  ~TimeLimit() { ::alarm(0); }
};

// What stands under the name A-MON.LST: something a program must not write through or into.
enum class Hostile { LinkToFile, DanglingLink, Fifo, Directory };

// Both kinds of link lead into the folder of `elsewhere`. The dangling one names NEW there, which
// does not exist, so a writer that followed it would create that file and give itself away.
void Plant(Hostile kind, const StationDir& station, const fs::path& elsewhere) {
  const fs::path name = station.Path() / "A-MON.LST";
  switch (kind) {
    case Hostile::LinkToFile:
      fs::create_symlink(elsewhere, name);
      break;
    case Hostile::DanglingLink:
      fs::create_symlink(elsewhere.parent_path() / "NEW", name);
      break;
    case Hostile::Fifo:
      // A failed ASSERT returns from this function only; the calling test is marked as failed but
      // goes on.
      ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
      break;
    case Hostile::Directory:
      fs::create_directory(name);
      break;
  }
}

TEST(FileSafety, WritersRefuseALinkOrANonRegularFileUnderTheName) {
  TimeLimit limit;
  using Writer = std::function<void(const StationDir&)>;
  const std::pair<const char*, Writer> writers[] = {
      {"WriteAll", [](const StationDir& s) { dos::WriteAll(s.Drives(), "A-MON.LST", "new"); }},
      {"Append", [](const StationDir& s) { dos::Append(s.Drives(), "a-mon.lst", "new"); }},
      {"OutputFile",
       [](const StationDir& s) {
         dos::OutputFile(s.Drives(), "A-MON.LST", dos::OutputFile::Mode::Create).Close();
       }},
      {"WritePrivateFile",
       [](const StationDir& s) { WritePrivateFile(s.Path() / "A-MON.LST", "new"); }},
  };
  for (Hostile kind : {Hostile::LinkToFile, Hostile::DanglingLink, Hostile::Fifo,
                       Hostile::Directory}) {
    for (const auto& [writer, write] : writers) {
      // Each pairing of an obstacle and a writer gets a fresh station, so nothing one writer does
      // can change what the next one meets.
      StationDir station;
      fs::create_directory(station.Path() / "elsewhere");
      const fs::path elsewhere = station.Path() / "elsewhere" / "OLD";
      station.Write("elsewhere/OLD", "outside");
      Plant(kind, station, elsewhere);
      // symlink_status looks at the entry itself, where status would follow the link and report
      // the type of its target.
      const auto before = fs::symlink_status(station.Path() / "A-MON.LST").type();
      // Stays empty if the writer throws nothing, and the search for the name below then fails;
      // that is how a missing refusal is noticed.
      std::string message;
      try {
        write(station);
      } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::PathFileAccessError) << writer;
        message = e.what();
      }
      // The message is put in capitals before the search because Append is given the name in lower
      // case.
      EXPECT_NE(UpperAscii(message).find("A-MON.LST IS A"), std::string::npos)
          << writer << ": " << message;
      EXPECT_EQ(station.Read("elsewhere/OLD"), "outside") << writer;
      EXPECT_FALSE(fs::exists(station.Path() / "elsewhere" / "NEW")) << writer;
      EXPECT_EQ(fs::symlink_status(station.Path() / "A-MON.LST").type(), before) << writer;
      // The two entries allowed are the planted name and the folder "elsewhere".
      EXPECT_EQ(station.Files().size(), 2u) << writer << ": a temporary file was left";
    }
  }
}

TEST(FileSafety, ReadersTakeOnlyRegularFilesAtOnce) {
  TimeLimit limit;
  StationDir station;
  const dos::Drives drives = station.Drives();
  const fs::path dir = station.Path();
  // Nobody opens this FIFO for writing, so a plain blocking open for reading would wait until the
  // alarm.
  ASSERT_EQ(::mkfifo((dir / "EXT-MON.DAT").c_str(), 0600), 0);
  // /dev/zero has no end, so a reader that followed the link without checking the type would not
  // come to the end of the data.
  fs::create_symlink("/dev/zero", dir / "A-MON.LST");
  fs::create_directory(dir / "B-MON.LST");
  const std::pair<const char*, std::function<void()>> readers[] = {
      {"ReadAll FIFO", [&] { dos::ReadAll(drives, "EXT-MON.DAT"); }},
      {"FileSize FIFO", [&] { dos::FileSize(drives, "ext-mon.dat"); }},
      {"TextInput FIFO", [&] { dos::TextInput(drives, "EXT-MON.DAT"); }},
      {"ReadAll link to /dev/zero", [&] { dos::ReadAll(drives, "A-MON.LST"); }},
      {"FileSize link to /dev/zero", [&] { dos::FileSize(drives, "A-MON.LST"); }},
      {"ReadAll directory", [&] { dos::ReadAll(drives, "B-MON.LST"); }},
  };
  for (const auto& [reader, read] : readers) {
    EXPECT_EQ(ErrorOf(read), err::PathFileAccessError) << reader;
  }
  EXPECT_EQ(ErrorOf([&] { ReadRegularFile(dir / "EXT-MON.DAT", 100, Device::File, "FIFO"); }),
            err::PathFileAccessError);
  station.Write("PLAIN", "data");
  // The relative target is resolved from the folder that holds the link, not from the current
  // directory of the test.
  fs::create_symlink("PLAIN", dir / "LINKED");
  EXPECT_EQ(dos::ReadAll(drives, "LINKED"), "data");  // a link to a regular file is read
  EXPECT_EQ(ErrorOf([&] {
              ReadRegularFile(dir / "LINKED", 100, Device::File, "LINKED", Links::Refuse);
            }),
            err::PathFileAccessError);
}

TEST(FileSafety, NoMoreThanTheLimitIsRead) {
  StationDir station;
  const dos::Drives drives = station.Drives();
  station.Write("T.DAT", "0123456789");
  // The limit is inclusive: ten bytes pass with a limit of 10 and are refused with a limit of 9.
  EXPECT_EQ(dos::ReadAll(drives, "T.DAT", 10), "0123456789");
  EXPECT_THROW(dos::ReadAll(drives, "T.DAT", 9), FileTooLarge);
  // The same refusal in TextInput, seen through its error number: a file past the limit counts as
  // OutOfMemory.
  EXPECT_EQ(ErrorOf([&] { dos::TextInput(drives, "T.DAT", 9); }), err::OutOfMemory);
}

TEST(FileSafety, NewContentsTakeTheNameOnlyWhenComplete) {
  StationDir station;
  const dos::Drives drives = station.Drives();
  station.Write("LOG-MON.DAT", "old log");
  {
    dos::OutputFile log(drives, "LOG-MON.DAT", dos::OutputFile::Mode::Create);
    log.WriteLine("partial");
    EXPECT_EQ(station.Read("LOG-MON.DAT"), "old log");
    // The old file and the temporary one stand side by side until Close. Index 0 below is the
    // temporary one, because its leading dot sorts before the L of LOG-MON.DAT.
    ASSERT_EQ(station.Files().size(), 2u);
    EXPECT_EQ(station.Files()[0].rfind(".LOG-MON.DAT.", 0), 0u);
  }  // never closed: the old file stays and the new one is gone
  EXPECT_EQ(station.Files(), std::vector<std::string>{"LOG-MON.DAT"});
  EXPECT_EQ(station.Read("LOG-MON.DAT"), "old log");

  dos::Append(drives, "LOG-MON.DAT", "\r\nmore");
  EXPECT_EQ(station.Read("LOG-MON.DAT"), "old log\r\nmore");
  // Create starts from nothing, so after Close only the new line is there, with the CR LF that
  // WriteLine adds; the appended text is gone.
  dos::OutputFile log(drives, "LOG-MON.DAT", dos::OutputFile::Mode::Create);
  log.WriteLine("new");
  log.Close();
  EXPECT_EQ(station.Read("LOG-MON.DAT"), "new\r\n");
  EXPECT_EQ(station.Files(), std::vector<std::string>{"LOG-MON.DAT"});
}

TEST(FileSafety, AFailedWriteLeavesTheOldFile) {
  StationDir station;
  const dos::Drives drives = station.Drives();
  station.Write("cassette.rpt", "old counts");
  // The file size limit makes writes fail past 4 KiB, as a full disk would.
  struct sigaction ignore {}, saved {};
  // Going past the file size limit raises SIGXFSZ, which by default ends the process. With the
  // signal ignored, the write fails with an error that the code under test can report.
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &saved);
  rlimit old {};
  ::getrlimit(RLIMIT_FSIZE, &old);
  // Only the soft limit is lowered. The hard limit stays as it was, so an unprivileged process can
  // raise the soft one again afterwards.
  rlimit small = old;
  small.rlim_cur = 4096;
  ::setrlimit(RLIMIT_FSIZE, &small);
  // The limit holds for the whole process, so both results are only stored here and are checked
  // once the limit and the signal action have been put back.
  int number =
      ErrorOf([&] { dos::ReplaceAtomically(drives, "cassette.rpt", std::string(10000, 'x')); });
  // Adding 10000 bytes to the 10 already there passes the limit partway. The old contents must
  // survive whole, so an append that wrote straight into the file would fail this test, leaving
  // the part that fitted.
  int appended = ErrorOf([&] { dos::Append(drives, "cassette.rpt", std::string(10000, 'x')); });
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::sigaction(SIGXFSZ, &saved, nullptr);
  EXPECT_NE(number, 0);
  EXPECT_NE(appended, 0);
  EXPECT_EQ(station.Read("cassette.rpt"), "old counts");
  EXPECT_EQ(station.Files(), std::vector<std::string>{"cassette.rpt"});
}

TEST(FileSafety, TemporaryNamesCannotBePreparedInAdvance) {
  StationDir station;
  const dos::Drives drives = station.Drives();
  const fs::path dir = station.Path();
  station.Write("elsewhere", "outside");
  // The names once used for the new contents, planted as links.
  fs::create_symlink(dir / "elsewhere", dir / ".cassette.rpt.new");
  // Drive B is the folder drive-b inside the station directory, so its planted link sits beside
  // the place where ASRUN.LOG is written below.
  fs::create_symlink(dir / "elsewhere", dir / "drive-b/.ASRUN.LOG.new");
  dos::ReplaceAtomically(drives, "cassette.rpt", "counts");
  dos::WriteAll(drives, "B:ASRUN.LOG", "log");
  EXPECT_EQ(station.Read("elsewhere"), "outside");
  EXPECT_EQ(station.Read("cassette.rpt"), "counts");

  // Two replacements of one name are open at once. Each needs a temporary file of its own, or the
  // writes would mix and the second Commit would find nothing to move. The name ends with the
  // contents of whichever commits last, here "2".
  FileReplacement first(dir / "T.DAT", Device::File, "T.DAT");
  FileReplacement second(dir / "T.DAT", Device::File, "T.DAT");
  first.Write("1");
  second.Write("2");
  first.Commit();
  second.Commit();
  EXPECT_EQ(station.Read("T.DAT"), "2");
}

TEST(FileSafety, AReplacementKeepsThePermissionsAndPrivateFilesStayPrivate) {
  StationDir station;
  const fs::path dir = station.Path();
  station.Write("LISTBLD.VAL", "old");
  fs::permissions(dir / "LISTBLD.VAL", fs::perms(0640));
  // The new contents arrive in a new file, which would otherwise have the mode it was created
  // with; the 0640 of the old file has to be carried over.
  dos::WriteAll(station.Drives(), "LISTBLD.VAL", "new");
  EXPECT_EQ(fs::status(dir / "LISTBLD.VAL").permissions(), fs::perms(0640));
  station.Write("TBUTIL.PWD", "old");
  fs::permissions(dir / "TBUTIL.PWD", fs::perms(0666));
  // Here the old mode must not be carried over: 0666 would leave the file readable by everyone, so
  // it is narrowed to 0600.
  WritePrivateFile(dir / "TBUTIL.PWD", "hashes");
  EXPECT_EQ(fs::status(dir / "TBUTIL.PWD").permissions(), fs::perms(0600));
}

}  // namespace
}  // namespace tb
