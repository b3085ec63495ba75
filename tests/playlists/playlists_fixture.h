#pragma once
// The daily job's tests: program log lines laid out by column, and a station for the job with
// fake devices, a scratch directory, the scripts run by the real interpreter in-process, and
// outside programs that leave what the real ones would.
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tbcmd/interpreter.h"
#include "tests/support/fake_app.h"

namespace tb::testing {

// A line with each text starting at its column (from 1), blanks between.
inline std::string Line(const std::vector<std::pair<int, std::string>>& parts) {
  std::string line;
  for (const auto& [col, text] : parts) {
    line.resize(static_cast<std::size_t>(col - 1), ' ');
    line += text;
  }
  return line;
}

// File name -> what it holds; "B:" names lie on drive B:. Known contents show as their tags.
using DirState = std::map<std::string, std::string>;

// MAKEDAY leaves lists A and B and prints their pull lists; EXTRACT leaves the extract and
// its work file LOG-<day>; LISTBLD leaves lists A and B.
// A fault test puts its own run in place of a program's: what it leaves and its exit status.
class OutsidePrograms : public cmd::ProgramRunner {
 public:
  OutsidePrograms(MemoryPrinter& printer, dos::Drives drives)
      : printer_(printer), drives_(std::move(drives)) {}
  std::vector<std::string> runs;
  std::map<std::string, std::function<int()>> instead;
  bool Run(std::string_view name, const std::vector<std::string>& args,
           const cmd::Redirection& output) override;
  int LastStatus() const override { return status_; }

 private:
  MemoryPrinter& printer_;
  dos::Drives drives_;
  int status_ = 0;
};

class PipelineStation {
 public:
  PipelineStation();
  // The day's files before the run: a previous log and lists, and drive B: with the machine's
  // as-run log and playlists of Monday and Tuesday.
  void LayEarlierFiles();
  // Traffic's log for Monday on COM1: sign-off line, events, end of log.
  void FeedLog();
  DirState State() const;
  // Runs the job, with pull lists or without; how it ended (see Ending).
  std::string RunJob(bool pullLists);

  StationDir dir;
  FakeStation station{dir};
  OutsidePrograms programs{station.printer, dir.Drives()};
  std::ostringstream terminal;                // what the interpreter printed
  std::map<std::string, DirState> before;    // by script name, just before it ran
  std::map<std::string, DirState> after;     // and just after
  std::vector<std::string> scriptsRun;
  // Run just before the script of that name (a fault test raises a signal there).
  std::map<std::string, std::function<void()>> atScript;
};

// How a run of the job ended: "program end N", "main menu", "error N", "input ended" or
// "returned".
std::string Ending(const std::function<void()>& job);

// The scripts of a run as the interpreter was given them, by name.
std::string ScriptText(const PipelineStation& p, const std::string& name);

}  // namespace tb::testing
