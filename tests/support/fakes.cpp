/*
 * Stands in for a station's keyboard, clock, printer, script interpreter and directory, so that
 * tests run without devices or real waiting. A test loads the key queue or the public fields, runs
 * the program, then reads what was recorded there. Printer channels write back into the
 * MemoryPrinter that opened them, and the screen helpers compare a Console's cells with expected
 * text and colours.
 */
#include "tests/support/fakes.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/core/error.h"

namespace tb::testing {

void ScriptedKeyboard::Type(const std::string& text) {
  for (char c : text) keys_.push_back(c);
}

std::optional<Key> ScriptedKeyboard::Poll() {
  if (keys_.empty()) {
    if (onIdlePoll) {
      onIdlePoll();
      // The hook has queued a key, so this second call takes it and goes no deeper.
      if (!keys_.empty()) return Poll();
    }
    // A program polling a keyboard that will never have a key again would spin forever.
    if (++idlePolls_ > 1000000) throw InputEnded();
    return std::nullopt;
  }
  // The limit counts idle polls in a row; a key taken here starts the count again.
  idlePolls_ = 0;
  Key key = keys_.front();
  keys_.pop_front();
  return key;
}

Key ScriptedKeyboard::Wait() {
  if (keys_.empty()) throw InputEnded();
  Key key = keys_.front();
  keys_.pop_front();
  return key;
}

// Ignores the time limit and answers at once from what is queued.
bool ScriptedKeyboard::WaitReady(int) { return !keys_.empty(); }

void FakeClock::Pause(int ms, KeyWait* keyboard) {
  // A key already waiting ends the pause before any time passes, so now stays as it was.
  bool byKey = keyboard && keyboard->WaitReady(0);
  pauses.push_back({ms, keyboard != nullptr, byKey});
  if (byKey) return;
  // Whole seconds count: 1999 ms adds 1. From 8:59:50, a pause of 15000 ms gives total 65, so
  // second 5; minutes becomes 60, so minute 0 and hour 9. The hour wraps at 24 and no other field
  // moves.
  long total = now.second + ms / 1000;
  now.second = static_cast<int>(total % 60);
  long minutes = now.minute + total / 60;
  now.minute = static_cast<int>(minutes % 60);
  now.hour = static_cast<int>((now.hour + minutes / 60) % 24);
}

namespace {
class MemoryChannel : public PrinterChannel {
 public:
  explicit MemoryChannel(MemoryPrinter& p) : printer_(p) {}
  void Write(std::string_view bytes) override {
    if (printer_.failWritesWith) {
      // Room is measured against all output so far, whichever channel wrote it. With
      // failAfterBytes 10 and 8 bytes out, a 5-byte write keeps 2 and then throws; a 2-byte write
      // still succeeds.
      std::size_t room = printer_.failAfterBytes > printer_.output.size()
                             ? printer_.failAfterBytes - printer_.output.size()
                             : 0;
      if (bytes.size() > room) {
        printer_.output.append(bytes.substr(0, room));
        throw Error(printer_.failWritesWith, "lpt1:");
      }
    }
    printer_.output.append(bytes);
  }
  void Close() override { ++printer_.closes; }

 private:
  // A reference, so the printer must outlive its channels.
  MemoryPrinter& printer_;
};
}  // namespace

std::unique_ptr<PrinterChannel> MemoryPrinter::Open() {
  ++opens;
  return std::make_unique<MemoryChannel>(*this);
}

std::uint8_t MemoryPrinter::Status() {
  if (!statusQueue.empty()) {
    std::uint8_t s = statusQueue.front();
    statusQueue.pop_front();
    return s;
  }
  return status;
}

ScriptEnd RecordingInterpreter::Run(const std::string& scriptName) {
  std::ifstream in(station / scriptName, std::ios::binary);
  std::stringstream contents;
  contents << in.rdbuf();
  runs.push_back({scriptName, contents.str()});
  // Reset before the action, so that one run's failure does not carry over into the next.
  status = 0;
  failedProgram.clear();
  if (action) action(scriptName);
  return {status, failedProgram};
}

settings::Environment Variables(std::map<std::string, std::string> variables) {
  // The lambda owns the map, so the environment stays usable after this call returns.
  return [variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
    auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
  };
}

std::string ProgramPath() {
  const char* path = std::getenv("PATH");
  return path ? path : "";
}

StationDir::StationDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tbstation.XXXXXX").string();
  // mkdtemp replaces the X's in place, so it needs a writable buffer, and pattern then holds the
  // real directory name.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  dir_ = pattern;
  std::filesystem::create_directory(DriveB());
}

StationDir::~StationDir() {
  // With an error_code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

tb::Settings StationDir::Settings(const settings::Environment& environment) const {
  return settings::Read(environment, dir_);
}

void StationDir::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(dir_ / name, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string StationDir::Read(const std::string& name) const {
  std::ifstream in(dir_ / name, std::ios::binary);
  if (!in) throw std::runtime_error("no file " + name);
  std::stringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

bool StationDir::Has(const std::string& name) const { return std::filesystem::exists(dir_ / name); }

namespace {
std::vector<std::string> Names(const std::filesystem::path& dir, const std::string& skip) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    if (name != skip) names.push_back(name);
  }
  // Directory iteration comes in no set order; sorting lets tests compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}
}  // namespace

std::vector<std::string> StationDir::Files() const { return Names(dir_, "drive-b"); }
std::vector<std::string> StationDir::DriveBFiles() const { return Names(DriveB(), ""); }

std::string TextAt(const Console& console, int row, int col, int length) {
  std::string text;
  for (int i = 0; i < length; ++i) text += static_cast<char>(console.At(row, col + i).ch);
  return text;
}

std::string CheckText(const Console& console, int row, int col, const std::string& text,
                      int foreground, int background) {
  std::ostringstream problems;
  std::string got = TextAt(console, row, col, static_cast<int>(text.size()));
  if (got != text) {
    problems << "at row " << row << " col " << col << ": expected \"" << text << "\" got \""
             << got << "\"";
    return problems.str();
  }
  std::uint8_t attr = MakeAttr(foreground, background);
  // Colours are looked at once the text matches, and the first wrong cell ends the check.
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::uint8_t a = console.At(row, col + static_cast<int>(i)).attr;
    if (a != attr) {
      // A uint8_t would print as a character, hence the casts.
      problems << "at row " << row << " col " << col + i << ": attribute " << int(a)
               << ", expected " << int(attr);
      return problems.str();
    }
  }
  return "";
}

}  // namespace tb::testing
