#pragma once
// A tbutil App over fake devices, for task tests.
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "task_kit/app.h"
#include "tests/support/fakes.h"

namespace tb::testing {

// A serial line fed by the test: bytes queued with Feed() become the received data.
class FakeSerialPort : public SerialPort {
 public:
  std::deque<std::uint8_t> pending;
  bool open = false;
  int opens = 0;
  int closes = 0;
  int failOpenWith = 0;  // a nonzero error number makes Open raise it
  // The set-up and close operations in order, e.g. "carrier 0|dtr 0|open 1 0 8 0 9600 1|flush|".
  std::string calls;
  // Called after every byte read: lets a test make things happen while a line arrives.
  std::function<void()> onRead;
  void Feed(const std::string& bytes) { pending.insert(pending.end(), bytes.begin(), bytes.end()); }

  void SetCarrierLoss(int mode) override { calls += "carrier " + std::to_string(mode) + "|"; }
  void SetDtr(int on) override { calls += "dtr " + std::to_string(on) + "|"; }
  void Open(const SerialSettings& line) override;
  void FlushReceive() override { calls += "flush|"; }
  bool DataWaiting() override { return open && !pending.empty(); }
  // Once every fed byte has been read, the line ends (Traffic's side hung up).
  bool endsWhenRead = false;
  bool LineEnded() override { return open && endsWhenRead && pending.empty(); }
  std::uint8_t ReadByte() override;
  void Close() override;
};

class FakePassword : public PasswordCheck {
 public:
  std::string upper = "TAPE";
  std::string lower = "tape";
  std::string refusal;  // set: the password file itself is refused, with this reason
  bool Accepts(std::string_view entry) override {
    return refusal.empty() && (entry == upper || entry == lower);
  }
  std::string Refusal() const override { return refusal; }
};

// Every device of tbutil as a fake, and the App over them, with the settings of a station
// directory: the one given, or a scratch one of its own.
struct FakeStation {
  FakeStation() : FakeStation(std::make_unique<StationDir>()) {}
  explicit FakeStation(const StationDir& dir) : app{devices, dir.Settings()} {
    interpreter.station = dir.Path();
  }
  FakeStation(const FakeStation&) = delete;
  FakeStation& operator=(const FakeStation&) = delete;

  Console console;
  ScriptedKeyboard keyboard;
  FakeClock clock;
  RecordingSpeaker speaker;
  MemoryPrinter printer;
  RecordingInterpreter interpreter;
  FakeSerialPort com1;
  FakePassword password;
  Devices devices{console, keyboard, clock, speaker, printer, interpreter, com1, password};
  App app;

 private:
  explicit FakeStation(std::unique_ptr<StationDir> own) : FakeStation(*own) {
    ownDir_ = std::move(own);
  }
  std::unique_ptr<StationDir> ownDir_;  // a scratch station of its own, when given none
};

}  // namespace tb::testing
