/*
 * Writes password files into a scratch directory, then checks which entries they accept, what
 * bytes and mode they have, and why some are refused. The static Write creates the file, and a
 * PasswordFile object on the same path answers Accepts and gives its reason through Refusal.
 * Several tests start from a valid file and spoil one thing, so that a refusal can be put down to
 * that one change.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/error.h"
#include "shell/password_file.h"
#include "tests/support/fakes.h"

namespace tb {
namespace {

class PasswordFileTest : public ::testing::Test {
 protected:
  // Must stay above path_: members are initialised in declaration order, and path_ is built from
  // this directory.
  testing::StationDir dir_;
  const std::string path_ = (dir_.Path() / "TBUTIL.PWD").string();
};

TEST_F(PasswordFileTest, AcceptsExactlyTheCapitalAndTheSmallForm) {
  PasswordFile::Write(path_, "Tape");
  PasswordFile password(path_);
  struct Case {
    const char* entry;
    bool accepted;
  };
  // "Tape" is refused although it is what was written, because an entry must match the all-capital
  // or the all-small form as typed. "TAPE " shows that a trailing blank is not trimmed.
  for (const Case& c : {Case{"TAPE", true}, Case{"tape", true}, Case{"Tape", false},
                        Case{"tAPE", false}, Case{"", false}, Case{"TAPE ", false},
                        Case{"TAP", false}, Case{"tapes", false}}) {
    EXPECT_EQ(password.Accepts(c.entry), c.accepted) << '"' << c.entry << '"';
  }
}

TEST_F(PasswordFileTest, KeepsOnlySaltedHashesForItsOwner) {
  PasswordFile::Write(path_, "tape");
  std::string first = dir_.Read("TBUTIL.PWD");
  PasswordFile::Write(path_, "tape");
  std::string second = dir_.Read("TBUTIL.PWD");

  EXPECT_NE(first, second) << "a fresh salt every time";
  for (const std::string& text : {first, second}) {
    EXPECT_EQ(text.find("tape"), std::string::npos);
    EXPECT_EQ(text.find("TAPE"), std::string::npos);
    // rfind with position 0 tests for a prefix. With the next check it shows two hash lines, each
    // starting with $y$.
    ASSERT_EQ(text.rfind("$y$", 0), 0u);
    EXPECT_NE(text.find("\n$y$"), std::string::npos);
  }
  struct stat info {};
  ASSERT_EQ(::stat(path_.c_str(), &info), 0);
  // The mask drops the file-type bits. 0600 leaves reading and writing to the owner alone.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(dir_.Files(), std::vector<std::string>{"TBUTIL.PWD"}) << "no temporary left";
}

TEST_F(PasswordFileTest, MissingOrCorruptFileRefusesEverything) {
  PasswordFile password(path_);
  EXPECT_FALSE(password.Accepts("TAPE"));

  PasswordFile::Write(path_, "TAPE");
  std::string good = dir_.Read("TBUTIL.PWD");
  std::string firstLine = good.substr(0, good.find('\n') + 1);
  // The shapes are empty, plain text, one line, three lines, a lost final newline, one huge line,
  // binary bytes and bare prefixes. The length 4 is needed because a string built from the literal
  // alone would stop at the leading NUL and be empty.
  for (const std::string& bad :
       {std::string(), std::string("TAPE\ntape\n"), firstLine, firstLine + firstLine + "x\n",
        good.substr(0, good.size() - 1), std::string(10000, '$'), std::string("\0\xFF\n\n", 4),
        "$y$" + std::string("\n$y$\n")}) {
    dir_.Write("TBUTIL.PWD", bad);
    EXPECT_FALSE(password.Accepts("TAPE")) << bad;
    EXPECT_FALSE(password.Accepts("tape")) << bad;
  }
  // A well-formed line whose hash is damaged matches nothing.
  std::string damaged = good;
  // Both changes hit the third character from the end of a hash: the first counts back from the
  // first newline, the second from the final one at size() - 1. Flipping one bit keeps the length
  // and the two-line layout.
  damaged[damaged.find('\n') - 3] ^= 1;
  damaged[damaged.size() - 4] ^= 1;
  dir_.Write("TBUTIL.PWD", damaged);
  EXPECT_FALSE(password.Accepts("TAPE"));
  EXPECT_FALSE(password.Accepts("tape"));
  // A directory in its place.
  std::filesystem::remove(path_);
  std::filesystem::create_directory(path_);
  EXPECT_FALSE(password.Accepts("TAPE"));
}

TEST_F(PasswordFileTest, SettingsTheKeyboardCannotTypeAreRefused) {
  // An empty result means the setting is acceptable. The refused ones are empty, 256 characters
  // long, outside ASCII or contain a tab.
  EXPECT_NE(SettingProblem(""), "");
  EXPECT_NE(SettingProblem(std::string(256, 'a')), "");
  EXPECT_NE(SettingProblem("caf\xC3\xA9"), "");
  EXPECT_NE(SettingProblem("tab\there"), "");
  EXPECT_EQ(SettingProblem("Tape 4 u!"), "");
  EXPECT_THROW(PasswordFile::Write(path_, ""), Error);
  // A rejected setting must leave no file behind, not even an empty one.
  EXPECT_FALSE(dir_.Has("TBUTIL.PWD"));
}

TEST_F(PasswordFileTest, UnwritablePlaceRaisesAndLeavesNothing) {
  const std::string nowhere = (dir_.Path() / "no-such-dir" / "TBUTIL.PWD").string();
  try {
    PasswordFile::Write(nowhere, "TAPE");
    // Reached only if Write returns without raising, which must fail the test.
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), err::FileNotFound);
  }
  EXPECT_TRUE(dir_.Files().empty());
}

// A password file that someone else could have written opens nothing, and says why; a path
// that is a link, a FIFO or a device is never replaced by tbpasswd.
TEST_F(PasswordFileTest, AFileOthersCouldHaveWrittenIsRefused) {
  // The link case points at this valid file, so its refusal comes from the link itself and not
  // from bad contents.
  PasswordFile::Write((dir_.Path() / "GOOD.PWD").string(), "TAPE");
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
    const char* because;
  };
  // 0620 adds the group write bit and 0602 the write bit for others. Either one is enough for
  // refusal, though the contents are still valid.
  const Case cases[] = {
      {"group-writable", [](const std::string& p) { ::chmod(p.c_str(), 0620); }, "written by others"},
      {"world-writable", [](const std::string& p) { ::chmod(p.c_str(), 0602); }, "written by others"},
      {"a link", [this](const std::string& p) {
         std::filesystem::remove(p);
         std::filesystem::create_symlink(dir_.Path() / "GOOD.PWD", p);
       }, "a symbolic link"},
      {"a FIFO", [](const std::string& p) {
         std::filesystem::remove(p);
         ::mkfifo(p.c_str(), 0600);
       }, "a FIFO"},
  };
  for (const Case& c : cases) {
    PasswordFile::Write(path_, "TAPE");
    c.make(path_);
    PasswordFile password(path_);
    EXPECT_FALSE(password.Accepts("TAPE")) << c.what;
    EXPECT_NE(password.Refusal().find(c.because), std::string::npos) << c.what << ": " << password.Refusal();
    EXPECT_NE(password.Refusal().find("TBUTIL.PWD"), std::string::npos) << c.what;
    // Needed before the next round, since Write throws FileRefused when a link or a FIFO is in its
    // way.
    std::filesystem::remove(path_);
  }
  if (::geteuid() == 0) {  // only root can give the file away
    PasswordFile::Write(path_, "TAPE");
    ASSERT_EQ(::chown(path_.c_str(), 65534, 65534), 0);
    PasswordFile password(path_);
    EXPECT_FALSE(password.Accepts("TAPE"));
    EXPECT_NE(password.Refusal().find("belongs to another user"), std::string::npos);
  }

  // Works whether or not the root-only block left a file, as remove simply returns false when
  // there is nothing to delete.
  std::filesystem::remove(path_);
  ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0);
  EXPECT_THROW(PasswordFile::Write(path_, "TAPE"), FileRefused);
  EXPECT_TRUE(std::filesystem::is_fifo(path_));
  std::filesystem::remove(path_);
  std::filesystem::create_symlink("/dev/null", path_);
  EXPECT_THROW(PasswordFile::Write(path_, "TAPE"), FileRefused);
  // Both ends are checked: the device is still a device, and the link has not been swapped for a
  // regular file.
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  EXPECT_TRUE(std::filesystem::is_symlink(path_));
}

}  // namespace
}  // namespace tb
