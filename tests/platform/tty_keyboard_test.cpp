/*
 * Checks a TtyKeyboard that reads from a pipe and returns its keys as strings, an empty one
 * meaning that no key is waiting. A test types raw bytes, or closes the write end to end the
 * input, before it calls Wait, which would otherwise block.
 */
#include "platform/tty_keyboard.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

namespace tb {
namespace {

class CountingSink : public ConsoleSink {
 public:
  int presents = 0;
  void Present(const Console&) override { ++presents; }
  void Bell() override {}
};

// Keys typed into a pipe standing for the terminal.
class TtyKeyboardTest : public ::testing::Test {
 protected:
  TtyKeyboardTest() {
    EXPECT_EQ(pipe(fds_), 0);
    // The keyboard needs an open descriptor, so it is built after pipe.
    keyboard_.emplace(fds_[0], console_);
  }
  ~TtyKeyboardTest() override {
    close(fds_[0]);
    if (fds_[1] >= 0) close(fds_[1]);
  }
  void Type(const std::string& bytes) {
    ASSERT_EQ(write(fds_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void EndInput() {
    close(fds_[1]);
    // Marks the end as closed, so that the destructor skips it.
    fds_[1] = -1;
  }

  int fds_[2] = {-1, -1};
  CountingSink sink_;
  Console console_{&sink_};
  std::optional<TtyKeyboard> keyboard_;
};

TEST_F(TtyKeyboardTest, DecodesTypedKeysAndEndsWithInputEnded) {
  Type("a\x1b[B\r\x1b");
  EndInput();
  EXPECT_TRUE(keyboard_->WaitReady(0));
  EXPECT_EQ(keyboard_->Wait(), "a");
  // The three bytes ESC [ B come back as one extended key.
  EXPECT_EQ(keyboard_->Poll(), keys::Extended(keys::ScanDown));
  EXPECT_EQ(keyboard_->Wait(), "\r");
  EXPECT_EQ(keyboard_->Wait(), "\x1b");  // the end of input settles a held Esc
  EXPECT_TRUE(keyboard_->WaitReady(1000)) << "ended input is ready at once, never waited for";
  EXPECT_THROW(keyboard_->Wait(), InputEnded);
  EXPECT_THROW(keyboard_->Poll(), InputEnded);
}

TEST_F(TtyKeyboardTest, NothingWaitingIsAnEmptyPollAndTheConsoleIsShownFirst) {
  EXPECT_EQ(keyboard_->Poll(), "");
  EXPECT_FALSE(keyboard_->WaitReady(0));
  // Poll and WaitReady each present the console once.
  EXPECT_EQ(sink_.presents, 2);
  Type("x");
  EXPECT_TRUE(keyboard_->WaitReady(0));
  EXPECT_EQ(keyboard_->Poll(), "x");
  EXPECT_EQ(keyboard_->PollFd(), fds_[0]);
}

}  // namespace
}  // namespace tb
