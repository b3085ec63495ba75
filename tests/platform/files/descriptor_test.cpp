// Every descriptor has one owner: refusals and failures on the way leave none open.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/core/unique_fd.h"
#include "platform/files/bounded_read.h"
#include "platform/files/file_replacement.h"
#include "platform/serial/serial_port.h"

namespace tb {
namespace {

namespace fs = std::filesystem;

// The directory iterator holds a descriptor of its own while it walks the folder, and that one is
// counted too. The result is therefore fit only for comparing two counts taken the same way, not
// as an exact number.
std::size_t OpenDescriptors() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

// A closed descriptor makes F_GETFD fail. The answer is about the number alone: once closed, the
// number can be given to another file and would read as open again.
bool IsOpen(int fd) { return ::fcntl(fd, F_GETFD) != -1; }

TEST(UniqueFd, ClosesWhenItGoesAndHandsItsDescriptorOnWhenMoved) {
  int raw = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(raw, 0);
  {
    UniqueFd first(raw);
    UniqueFd second(std::move(first));
    EXPECT_FALSE(first.IsOpen());
    EXPECT_EQ(second.Get(), raw);
    UniqueFd third;
    third = std::move(second);
    EXPECT_TRUE(IsOpen(raw));
  }
  EXPECT_FALSE(IsOpen(raw));

  UniqueFd kept(::open("/dev/null", O_RDONLY | O_CLOEXEC));
  // Release gives the number up without closing it, so from here until `again` takes it nothing
  // would close it.
  int released = kept.Release();
  EXPECT_FALSE(kept.IsOpen());
  EXPECT_TRUE(IsOpen(released));
  UniqueFd again(released);
  EXPECT_EQ(again.Close(), 0);
  EXPECT_FALSE(IsOpen(released));
  EXPECT_EQ(again.Close(), 0);  // closing twice closes nothing that another owner holds
}

class NoDescriptorLeft : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/tb-descriptors-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(NoDescriptorLeft, ByARefusedReadAFailedWriteOrALineThatIsNoSerialLine) {
  ASSERT_EQ(::mkfifo((dir_ / "FIFO").c_str(), 0600), 0);
  fs::create_directory(dir_ / "DIR");
  std::ofstream(dir_ / "LARGE") << "0123456789";
  fs::create_symlink(dir_ / "LARGE", dir_ / "LINK");
  const std::pair<const char*, std::function<void()>> failures[] = {
      {"a FIFO read", [&] { ReadRegularFile(dir_ / "FIFO", 100, Device::File, "FIFO"); }},
      {"a directory read", [&] { ReadRegularFile(dir_ / "DIR", 100, Device::File, "DIR"); }},
      {"a file past the limit",
       [&] { ReadRegularFile(dir_ / "LARGE", 5, Device::File, "LARGE"); }},
      {"a link refused",
       [&] { ReadRegularFile(dir_ / "LINK", 100, Device::File, "LINK", Links::Refuse); }},
      {"a write cut short", [&] {
         // The exception leaves the block before any Commit, so the destructor of the replacement
         // has to close its half-written file.
         FileReplacement file(dir_ / "NEW", Device::File, "NEW");
         file.Write("part");
         throw Error(err::DiskFull, "cut");
       }},
      {"COM1 on a plain file", [&] { Com1Port(dir_ / "LARGE").Open(SerialSettings{}); }},
  };
  for (const auto& [failure, action] : failures) {
    // The count is taken anew for each action, so a descriptor lost by one of them does not fail
    // those after it.
    const std::size_t before = OpenDescriptors();
    EXPECT_THROW(action(), Error) << failure;
    EXPECT_EQ(OpenDescriptors(), before) << failure;
  }
}

}  // namespace
}  // namespace tb
