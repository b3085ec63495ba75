#pragma once
// The devices tests run against: scripted keys, a fake clock, a recording speaker, a printer
// into a buffer, a recording command interpreter and a scratch station directory.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/settings.h"
#include "platform/printer/printer.h"
#include "platform/process/command_interpreter.h"
#include "platform/terminal/console.h"
#include "platform/terminal/keyboard.h"
#include "platform/terminal/speaker.h"
#include "tests/support/test_keys.h"

namespace tb::testing {

// Keys handed out in order; once they run out, the input has ended (InputEnded).
class ScriptedKeyboard : public Keyboard {
 public:
  ScriptedKeyboard() = default;
  ScriptedKeyboard(std::initializer_list<Key> keys) : keys_(keys) {}
  void Add(const Key& key) { keys_.push_back(key); }
  // Each character of the text as a key.
  void Type(const std::string& text);
  bool Empty() const { return keys_.empty(); }
  std::size_t Left() const { return keys_.size(); }

  std::optional<Key> Poll() override;
  Key Wait() override;
  bool WaitReady(int ms) override;

  // Called on every empty Poll: lets a test make things happen while a program polls.
  std::function<void()> onIdlePoll;

 private:
  std::deque<Key> keys_;
  int idlePolls_ = 0;
};

struct PauseRecord {
  int ms;
  bool interruptible;
  bool endedByKey;
};

class FakeClock : public Clock {
 public:
  DateTime now{1991, 3, 15, 8, 30, 0};
  std::vector<PauseRecord> pauses;
  DateTime Now() override { return now; }
  void Pause(int ms, KeyWait* keyboard) override;
};

class RecordingSpeaker : public Speaker {
 public:
  std::vector<Tone> tones;
  int plays = 0;
  int bells = 0;
  void Play(std::span<const Tone> t) override {
    ++plays;
    tones.insert(tones.end(), t.begin(), t.end());
  }
  void Bell() override { ++bells; }
};

// A printer whose output is a string and whose status a test sets, or queues to change
// between reads.
class MemoryPrinter : public Printer {
 public:
  std::string output;
  std::uint8_t status = kPrinterReady;
  std::deque<std::uint8_t> statusQueue;  // read first, one per Status() call
  int opens = 0;
  int closes = 0;
  int failWritesWith = 0;       // a nonzero error number makes every Write raise it
  std::size_t failAfterBytes = 0;  // with failWritesWith: bytes accepted before failing

  std::unique_ptr<PrinterChannel> Open() override;
  std::uint8_t Status() override;
};

// Records every script it is given (name and contents at the time of the run) and can act
// in its place; the action may set the status the run reports and the program that failed
// (none unless it does).
class RecordingInterpreter : public CommandInterpreter {
 public:
  std::filesystem::path station = ".";  // where the scripts are written
  struct Run {
    std::string name;
    std::string contents;
  };
  std::vector<Run> runs;
  std::function<void(const std::string& name)> action;
  int status = 0;
  std::string failedProgram;
  ScriptEnd Run(const std::string& scriptName) override;
};

// An environment holding just these variables.
settings::Environment Variables(std::map<std::string, std::string> variables);

// The search path a test hands a printer or an interpreter, as a program's main hands on its
// PATH: the tests' own, with bin/ first (tests/CMakeLists.txt), where tbprint lies.
std::string ProgramPath();

// A scratch station directory, with drive B: as its "drive-b" folder; removed at the end.
// Programs reach it through its settings.
class StationDir {
 public:
  StationDir();
  ~StationDir();
  StationDir(const StationDir&) = delete;
  StationDir& operator=(const StationDir&) = delete;

  const std::filesystem::path& Path() const { return dir_; }
  // The settings of this station directory, read from `environment` (none set: the defaults).
  tb::Settings Settings(const settings::Environment& environment = Variables({})) const;
  // Its drives: the directory itself and drive-b.
  dos::Drives Drives() const { return Settings().drives; }
  std::filesystem::path DriveB() const { return dir_ / "drive-b"; }
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  bool Has(const std::string& name) const;
  // The names in the directory (or drive B:), sorted; drive-b itself left out.
  std::vector<std::string> Files() const;
  std::vector<std::string> DriveBFiles() const;

 private:
  std::filesystem::path dir_;
};

// Screen checks: the characters of a row from a column, and a cell's attribute.
std::string TextAt(const Console& console, int row, int col, int length);
// "at row R col C: expected ... got ..." when text or attribute differ, else "".
std::string CheckText(const Console& console, int row, int col, const std::string& text,
                      int foreground, int background);

}  // namespace tb::testing
