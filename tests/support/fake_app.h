#pragma once
// A tbutil App over fake devices, for task tests.
#include <deque>
#include <string>

#include "shell/app.h"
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
  void Feed(const std::string& bytes) { pending.insert(pending.end(), bytes.begin(), bytes.end()); }

  void SetCarrierLoss(int) override {}
  void SetDtr(int) override {}
  void Open(int, int, int, int, long, int) override;
  void FlushReceive() override {}
  bool DataWaiting() override { return open && !pending.empty(); }
  std::uint8_t ReadByte() override;
  void Close() override;
};

class FakePassword : public PasswordCheck {
 public:
  std::string upper = "TAPE";
  std::string lower = "tape";
  bool Accepts(std::string_view entry) override { return entry == upper || entry == lower; }
};

// Every device of tbutil as a fake, and the App over them.
struct FakeStation {
  Console console;
  ScriptedKeyboard keyboard;
  FakeClock clock;
  RecordingSpeaker speaker;
  MemoryPrinter printer;
  RecordingInterpreter interpreter;
  FakeSerialPort com1;
  FakePassword password;
  App app{Devices{console, keyboard, clock, speaker, printer, interpreter, com1, password}};
};

}  // namespace tb::testing
