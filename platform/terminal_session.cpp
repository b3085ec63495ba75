/*
 * Runs a program's body with a keyboard on descriptor 0 and a bell on descriptor 1, and turns the
 * way the body ends into an exit status. RunProgram builds the session, hands it to the body and
 * ends it before any status is returned from the inner handlers.
 */
#include "platform/terminal_session.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/error.h"
#include "platform/program_end.h"

namespace tb {

namespace {

// Keys straight from standard input, one byte each, until the input ends.
class ByteKeyboard : public Keyboard {
 public:
  explicit ByteKeyboard(Console& console) : console_(console) {}
  Key Poll() override { return Wait(); }
  Key Wait() override {
    console_.Flush();
    char c;
    if (read(0, &c, 1) != 1) throw InputEnded{};
    // A line feed becomes a carriage return, so Enter reads the same whichever of the two the
    // input delivers.
    return Key(1, c == '\n' ? '\r' : c);
  }
  // The time limit is not used: the Poll or Wait that follows blocks until a byte or the end of
  // the input comes.
  bool WaitReady(int) override { return true; }
  int PollFd() const override { return 0; }

 private:
  Console& console_;
};

class BellSpeaker : public Speaker {
 public:
  void Play(std::span<const Tone>) override { Bell(); }
  void Bell() override { (void)!write(1, "\a", 1); }
};

}  // namespace

struct TerminalSession::Impl {
  // Declared before the keyboard, which keeps a reference to it: members are built in this order
  // and destroyed in reverse.
  Console console;
  ByteKeyboard keyboard{console};
  BellSpeaker speaker;
};

TerminalSession::TerminalSession(Mode) : impl_(std::make_unique<Impl>()) {}
TerminalSession::~TerminalSession() = default;

Console& TerminalSession::console() { return impl_->console; }
Keyboard& TerminalSession::keyboard() { return impl_->keyboard; }
Speaker& TerminalSession::speaker() { return impl_->speaker; }
void TerminalSession::Suspend() {}
void TerminalSession::Resume() {}
void TerminalSession::End(bool) {}

int RunProgram(std::string_view programName, TerminalSession::Mode mode,
               const std::function<void(TerminalSession&)>& body) {
  // The outer try takes what the session's constructor throws and exceptions that the inner
  // handlers do not name; the session is already destroyed when its message is printed.
  try {
    TerminalSession session(mode);
    try {
      body(session);
      session.End();
      return 0;
    } catch (const ProgramEnd& end) {
      session.End();
      return end.status;
    } catch (const InputEnded&) {
      session.End();
      return 0;
    } catch (const Error& e) {
      // The session ends before the message goes to stderr.
      session.End(true);
      std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(programName.size()),
                   programName.data(), e.what());
      return e.number();
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(programName.size()), programName.data(),
                 e.what());
    return 1;
  }
}

}  // namespace tb
