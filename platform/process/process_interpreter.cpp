/*
 * Finds programs by name and runs them to their end with posix_spawn. ProcessInterpreter::Run
 * looks tbcmd up with FindProgram, opens a report pipe, hands over the terminal and calls
 * RunChildProgram, which sets up the child's output, directory and signals, then waits. Run then
 * takes the terminal back and, for a nonzero status, reads the failed program's name from the
 * pipe. A program that cannot be found or started raises an Error; one that ran and failed comes
 * back as a status.
 */
#include "platform/process/process_interpreter.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/ascii_case.h"
#include "platform/core/error.h"
#include "platform/process/deferred_signals.h"
#include "platform/process/script_report.h"
#include "platform/process/spawn_vectors.h"

namespace tb {

namespace {

// A directory can pass the X_OK test too, so the regular file test is what keeps it out; stat
// follows links, so a link to a program counts.
bool IsExecutableFile(const std::filesystem::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The exact spelling wins; the scan then takes the first entry readdir gives that matches without
// regard to case, in no fixed order. "tbcmd" thus finds TBCMD when there is no executable tbcmd. A
// directory that cannot be opened counts as holding nothing.
std::optional<std::filesystem::path> FindIn(const std::filesystem::path& dir, std::string_view name) {
  std::filesystem::path exact = dir / std::string(name);
  if (IsExecutableFile(exact)) return exact;
  DIR* d = ::opendir(dir.c_str());
  if (!d) return std::nullopt;
  std::optional<std::filesystem::path> found;
  while (dirent* entry = ::readdir(d)) {
    if (UpperAscii(entry->d_name) == UpperAscii(name) && IsExecutableFile(dir / entry->d_name)) {
      found = dir / entry->d_name;
      break;
    }
  }
  ::closedir(d);
  return found;
}

// Ctrl-C and Ctrl-\ are ignored while a started program runs, and restored afterwards, unless
// signals are being noted (DeferredSignals): then they stay noted.
class IgnoreTerminalSignals {
 public:
  IgnoreTerminalSignals() {
    if (DeferredSignals::Active()) return;
    active_ = true;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGINT, &ignore, &savedInt_);
    ::sigaction(SIGQUIT, &ignore, &savedQuit_);
  }
  ~IgnoreTerminalSignals() {
    if (!active_) return;
    ::sigaction(SIGINT, &savedInt_, nullptr);
    ::sigaction(SIGQUIT, &savedQuit_, nullptr);
  }
  IgnoreTerminalSignals(const IgnoreTerminalSignals&) = delete;
  IgnoreTerminalSignals& operator=(const IgnoreTerminalSignals&) = delete;

 private:
  bool active_ = false;
  struct sigaction savedInt_ {};
  struct sigaction savedQuit_ {};
};

}  // namespace

std::filesystem::path ProgramDirectory() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : self.parent_path();
}

std::optional<std::filesystem::path> FindProgram(std::string_view name,
                                                 std::string_view searchPath) {
  if (name.empty() || name.find_first_of("/\\") != std::string_view::npos) return std::nullopt;
  std::filesystem::path own = ProgramDirectory();
  if (!own.empty()) {
    if (auto found = FindIn(own, name)) return found;
  }
  std::string_view dirs = searchPath;
  while (!dirs.empty()) {
    // "/usr/bin::bin:/opt/tb" yields "/usr/bin", "", "bin" and "/opt/tb", of which the first and
    // last are searched. The last entry has no colon, which leaves dirs empty and ends the loop.
    std::size_t colon = dirs.find(':');
    std::string_view dir = dirs.substr(0, colon);
    dirs = colon == std::string_view::npos ? std::string_view{} : dirs.substr(colon + 1);
    // An empty or relative entry would mean the current directory.
    if (dir.empty() || dir.front() != '/') continue;
    if (auto found = FindIn(std::filesystem::path(dir), name)) return found;
  }
  return std::nullopt;
}

int RunChildProgram(const std::filesystem::path& station, const std::filesystem::path& program,
                    const std::vector<std::string>& args, const ProgramOutput& output,
                    const std::vector<std::string>& variables, int inherited) {
  const SpawnVectors vectors(program, args, variables);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Onto itself: kept open across the exec, where it was to close.
  if (inherited >= 0) posix_spawn_file_actions_adddup2(&actions, inherited, inherited);
  if (!output.file.empty()) {
    // Never through a link that took the file's place.
    int flags = O_WRONLY | O_CREAT | O_NOCTTY | (output.append ? O_APPEND : O_TRUNC);
    if (output.file != "/dev/null") flags |= O_NOFOLLOW;
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.file.c_str(), flags, 0644);
  }
  // After the output's opening: a path the caller gave relative to its own directory stays so.
  if (station != ".") posix_spawn_file_actions_addchdir_np(&actions, station.c_str());
  // Ignored signals stay ignored across an exec. This program may be ignoring SIGINT and SIGQUIT
  // when it spawns, so the child has them set back to their defaults, or Ctrl-C would not end it.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGQUIT);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  // In force before the spawn, so that no Ctrl-C can end this program between the child's start
  // and the wait; undone on return and on a throw alike.
  IgnoreTerminalSignals quiet;
  pid_t pid = 0;
  int rc = ::posix_spawn(&pid, program.c_str(), &actions, &attributes, vectors.Arguments(),
                         vectors.Environment());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (rc != 0) throw Error(err::DeviceUnavailable, program.string());

  int status = 0;
  bool passedOn = false;
  // EINTR only means that a handler ran, so the wait goes on: returning here would leave the child
  // running and unreaped.
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) RaiseErrno(errno, Device::File, program.string());
    // A noted signal goes on to the program once (from the terminal it has it already), so
    // that it ends and the signal's work can be done.
    if (int sig = DeferredSignals::Pending(); sig != 0 && !passedOn) {
      ::kill(pid, sig);
      passedOn = true;
    }
  }
  // A child killed by SIGKILL (9) gives 137, the way a shell reports it; a child that exits with
  // 137 gives the same number.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}

ProcessInterpreter::ProcessInterpreter(std::filesystem::path station, std::string searchPath,
                                       std::vector<std::string> variables,
                                       std::function<void()> suspend,
                                       std::function<void()> resume)
    : station_(std::move(station)),
      searchPath_(std::move(searchPath)),
      variables_(std::move(variables)),
      suspend_(std::move(suspend)),
      resume_(std::move(resume)) {}

ScriptEnd ProcessInterpreter::Run(const std::string& scriptName) {
  std::optional<std::filesystem::path> tbcmd = FindProgram("tbcmd", searchPath_);
  if (!tbcmd) throw Error(err::FileNotFound, "tbcmd");
  ScriptReportPipe report;
  std::vector<std::string> variables = variables_;
  // Goes into a copy, since the descriptor's number belongs to this run's pipe alone.
  variables.push_back(report.Variable());
  if (suspend_) suspend_();
  ScriptEnd end;
  try {
    end.status = RunChildProgram(station_, *tbcmd, {scriptName}, {}, variables, report.WriteEnd());
  } catch (...) {
    // The terminal comes back on the failing path too, before the error travels on.
    if (resume_) resume_();
    throw;
  }
  if (resume_) resume_();
  if (end.status != 0) end.failedProgram = report.FailedProgram();
  return end;
}

}  // namespace tb
