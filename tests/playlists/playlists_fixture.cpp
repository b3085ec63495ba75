/*
 * Stands in for the job's surroundings: programs that merely leave files, an interpreter that
 * snapshots the disk around a script, and a COM1 with a log on it. A test lays files, feeds the
 * log, calls RunJob, then compares the before and after maps and the recorded runs. A script goes
 * through the lambda set in the constructor, which runs it in tbcmd, and tbcmd calls
 * OutsidePrograms::Run for outside programs. State shortens file contents through Tag, so an
 * expected directory reads as a small table.
 */
#include "tests/playlists/playlists_fixture.h"

#include <filesystem>

#include "platform/core/error.h"
#include "platform/core/program_end.h"
#include "platform/files/dos_files.h"
#include "playlists/job_record.h"
#include "playlists/make_playlists.h"

namespace tb::testing {

namespace {

const std::map<std::string, std::string> kTags{
    {"previous log\r\n", "previous log"}, {"previous A\r\n", "previous A"},
    {"previous B\r\n", "previous B"},     {"previous C\r\n", "previous C"},
    {"previous work\r\n", "previous work"},
    {"as-run\r\n", "as-run log"},         {"tuesday\r\n", "Tuesday list"},
};

// Contents without a tag come back whole, so "new A" from MAKEDAY shows as it is and an unexpected
// file shows its real text. The new log is known by its first line alone, whatever follows it.
std::string Tag(const std::string& contents) {
  auto it = kTags.find(contents);
  if (it != kTags.end()) return it->second;
  if (contents.starts_with("MONDAY   03-15-1991\r\n")) return "new log";
  return contents;
}

}  // namespace

bool OutsidePrograms::Run(std::string_view name, const std::vector<std::string>& args,
                          const cmd::Redirection&) {
  std::string program(name);
  std::string day = args.empty() ? "" : args[0];
  // Noted before the name is looked at, so runs also holds programs refused below.
  runs.push_back(program + " " + day);
  status_ = 0;
  // A test's replacement takes over entirely: none of the usual files are written, and its return
  // value becomes the status.
  if (auto fault = instead.find(program); fault != instead.end()) {
    status_ = fault->second();
  } else if (program == "MAKEDAY") {
    dos::WriteAll(drives_, "A-" + day + ".LST", "new A");
    dos::WriteAll(drives_, "B-" + day + ".LST", "new B");
    printer_.output += "pull lists\f";
  } else if (program == "EXTRACT") {
    dos::WriteAll(drives_, "EXT-" + day + ".DAT", "extract");
    dos::WriteAll(drives_, "LOG-" + day + ".", "events");
  } else if (program == "LISTBLD") {
    dos::WriteAll(drives_, "A-" + day + ".LST", "new A");
    dos::WriteAll(drives_, "B-" + day + ".LST", "new B");
  } else {
    return false;
  }
  return true;
}

PipelineStation::PipelineStation() {
  // The lambda holds this, so the station must stay where it was built for as long as scripts run.
  station.interpreter.action = [this](const std::string& name) {
    scriptsRun.push_back(name);
    // Taken ahead of the atScript hook: a file the hook makes is missing from before but shows in
    // after. A script run twice keeps its latest snapshots.
    before[name] = State();
    if (auto at = atScript.find(name); at != atScript.end()) at->second();
    cmd::Interpreter tbcmd(terminal, programs, dir.Drives());  // a fresh tbcmd for every script
    tbcmd.Run(name);
    station.interpreter.status = tbcmd.ExitStatus();
    station.interpreter.failedProgram = tbcmd.FailedProgram();
    after[name] = State();
  };
}

void PipelineStation::LayEarlierFiles() {
  dir.Write("LOG-MON.DAT", "previous log\r\n");
  dir.Write("A-MON.LST", "previous A\r\n");
  dir.Write("B-MON.LST", "previous B\r\n");
  dir.Write("C-MON.LST", "previous C\r\n");
  dir.Write("LOG-MON", "previous work\r\n");
  dir.Write("drive-b/ASRUN.LOG", "as-run\r\n");
  dir.Write("drive-b/A-MON.LST", "previous A\r\n");
  dir.Write("drive-b/A-TUE.LST", "tuesday\r\n");
}

void PipelineStation::FeedLog() {
  // resize cuts as well as pads, so each text must be shorter than its width. Padding to 82 puts
  // the date at column 83.
  auto padded = [](std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
  };
  std::string log;
  log += padded("SIGN OFF:", 82) + "MONDAY   03-15-1991\r\n";
  log += "   PAGE 1   WKTV PROGRAM LOG\r\n";
  log += padded("10:00:00 00:30:00 \"MORNING NEWS    \" 1234 5678", 76) + "\r\n";
  log += padded("         00:00:30 ACME SOAP        4321", 64) + "C  C \r\n";
  log += std::string(102, ' ') + "END OF LOG\r\n";
  station.com1.Feed(log);
}

DirState PipelineStation::State() const {
  DirState state;
  for (const std::string& name : dir.Files()) {
    // The as-run archive is a folder of its own, checked by its own tests; the job's record,
    // like its scripts, is the job's own working file, checked by the fault tests.
    if (!name.ends_with(".bat") && name != kJobRecord &&
        !std::filesystem::is_directory(dir.Path() / name)) {
      state[name] = Tag(dir.Read(name));
    }
  }
  if (std::filesystem::is_directory(dir.DriveB())) {
    for (const std::string& name : dir.DriveBFiles()) {
      state["B:" + name] = Tag(dir.Read("drive-b/" + name));
    }
  }
  return state;
}

// An exception of a type not named here passes through to the caller.
std::string Ending(const std::function<void()>& job) {
  try {
    job();
  } catch (const ProgramEnd& end) {
    return "program end " + std::to_string(end.Status());
  } catch (const ShowMainMenu&) {
    return "main menu";
  } catch (const Error& e) {
    return "error " + std::to_string(e.number());
  } catch (const InputEnded&) {
    return "input ended";
  }
  return "returned";
}

std::string PipelineStation::RunJob(bool pullLists) {
  App& app = station.app;
  return Ending([&] { pullLists ? MakePlaylists(app) : MakePlaylistsNoPull(app); });
}

std::string ScriptText(const PipelineStation& p, const std::string& name) {
  // The first run of that name wins. The fallback text keeps a script that did not run apart from
  // an empty one.
  for (const auto& run : p.station.interpreter.runs) {
    if (run.name == name) return run.contents;
  }
  return "(not run)";
}

}  // namespace tb::testing
