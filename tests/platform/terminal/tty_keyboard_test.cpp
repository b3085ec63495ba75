/*
 * Drives a TtyKeyboard through pipes: a test writes raw bytes to one end and reads decoded keys
 * with Wait, Poll and WaitReady. Everything runs in one thread, so bytes must be typed, or the
 * input ended, before a Wait that needs them. A counting sink shows when the console is presented,
 * and a keeper with a second pipe plays the changes of window size.
 */
#include "platform/terminal/tty_keyboard.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <optional>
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
    // Built here and not as a plain member, because the descriptor exists only once pipe has
    // succeeded.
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
    // A pipe reports its end only when the write side is closed. The -1 then keeps the destructor
    // from closing the descriptor twice.
    close(fds_[1]);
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
  EXPECT_EQ(keyboard_->Wait(), 'a');
  EXPECT_EQ(keyboard_->Poll(), keys::Down);
  EXPECT_EQ(keyboard_->Wait(), '\r');
  EXPECT_EQ(keyboard_->Wait(), '\x1b');  // the end of input settles a held Esc
  EXPECT_TRUE(keyboard_->WaitReady(1000)) << "ended input is ready at once, never waited for";
  EXPECT_THROW(keyboard_->Wait(), InputEnded);
  // The end is not used up by the first throw: each later read raises it again.
  EXPECT_THROW(keyboard_->Poll(), InputEnded);
}

TEST_F(TtyKeyboardTest, NothingWaitingIsAnEmptyPollAndTheConsoleIsShownFirst) {
  EXPECT_EQ(keyboard_->Poll(), std::nullopt);
  EXPECT_FALSE(keyboard_->WaitReady(0));
  // One for the Poll and one for the WaitReady, even though neither found a key.
  EXPECT_EQ(sink_.presents, 2);
  Type("x");
  EXPECT_TRUE(keyboard_->WaitReady(0));
  EXPECT_EQ(keyboard_->Poll(), 'x');
  EXPECT_EQ(keyboard_->PollFd(), fds_[0]);
}

// A window that a test makes too small and large again through a pipe of its own.
class TestKeeper : public ScreenKeeper {
 public:
  TestKeeper() { EXPECT_EQ(pipe(fds), 0); }
  ~TestKeeper() override {
    close(fds[0]);
    close(fds[1]);
  }
  void Signal(bool tooSmall) {
    // The new size stays pending until Resized runs, so small changes only when the keyboard has
    // noticed the signal.
    pendingSmall = tooSmall;
    ASSERT_EQ(write(fds[1], "w", 1), 1);
  }
  int ResizeFd() const override { return fds[0]; }
  void Resized() override {
    char byte;
    // The byte must be taken out, or the descriptor would stay readable and the same change would
    // be seen again.
    ASSERT_EQ(read(fds[0], &byte, 1), 1);
    small = pendingSmall;
    ++resizes;
  }
  void Repaint() override { ++repaints; }
  bool HoldingKeys() const override { return small; }

  int fds[2] = {-1, -1};
  bool pendingSmall = false;
  bool small = false;
  int resizes = 0;
  int repaints = 0;
};

TEST_F(TtyKeyboardTest, WhileTheWindowIsTooSmallKeysAreHeldAndCtrlLRepaintsInsteadOfBeingAKey) {
  TestKeeper keeper;
  // Replaces the fixture's keyboard with one that has a keeper.
  keyboard_.emplace(fds_[0], console_, &keeper);
  keeper.Signal(true);
  Type("q\x0c");
  EXPECT_EQ(keyboard_->Poll(), std::nullopt);  // the window shrank: nothing yet, the keys held
  EXPECT_EQ(keeper.resizes, 1);
  EXPECT_FALSE(keyboard_->WaitReady(20));
  keeper.Signal(false);
  EXPECT_EQ(keyboard_->Wait(), 'q');  // back to size: the held keys come, in order
  Type("x");
  EXPECT_EQ(keyboard_->Wait(), 'x');
  // The Ctrl+L typed between "q" and "x" was taken out of the keys and became this one repaint.
  EXPECT_EQ(keeper.repaints, 1);
  EXPECT_EQ(keeper.resizes, 2);
}

TEST_F(TtyKeyboardTest, WithoutAKeeperCtrlLIsAKeyAsOnThePc) {
  Type("\x0c");
  EXPECT_EQ(keyboard_->Wait(), keys::CtrlL);
}

// The answer ESC [12;1R arrives between two typed keys. It must be cut out as row 12, column 1,
// leaving "a" and "b" in order.
TEST_F(TtyKeyboardTest, TheCursorPositionIsReadFromTheAnswerAndTypedKeysStay) {
  std::string asked;
  auto at = keyboard_->AskCursorPosition(
      [&] {
        asked = "yes";
        Type("a\x1b[12;1Rb");
      },
      1000);
  EXPECT_EQ(asked, "yes");
  EXPECT_EQ(at, (CursorPosition{12, 1}));
  EXPECT_EQ(keyboard_->Wait(), 'a');
  EXPECT_EQ(keyboard_->Wait(), 'b');
  // No answer: none, after the wait; a later Shift+F3 is the F3 key again.
  EXPECT_FALSE(keyboard_->AskCursorPosition([] {}, 20).has_value());
  // While a question is open, bytes of this form are a position, here row 1, column 2; the
  // question above has run out, so they are a key.
  Type("\x1b[1;2R");
  EXPECT_EQ(keyboard_->Wait(), *keys::F(3));
}

}  // namespace
}  // namespace tb
