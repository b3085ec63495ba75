/*
 * Runs a private cupsd for a test: the constructor makes a scratch directory, writes the
 * configuration and a capture backend there, points libcups at its socket through the environment
 * and starts the server. Jobs then travel from the client through cupsd to the backend, a shell
 * script that leaves a title and a document file per job, and Jobs polls for those files. Nothing
 * is thrown for a failed start; the reason is kept in failure_ and the destructor undoes as much
 * as was done. The environment is changed for the whole process, so two of these must not overlap.
 */
#include "tests/support/cups_scheduler.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace tb::testing {

namespace {

using namespace std::chrono_literals;
// One limit for three waits: the server's first answer, its end after SIGTERM, and the arrival of
// jobs.
constexpr auto kLimit = 10s;
constexpr const char* kCupsd = "/usr/sbin/cupsd";
constexpr const char* kCupsExec = "/usr/lib/cups/daemon/cups-exec";

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Remembers an environment variable and sets it; `had` and `old` bring it back.
void SetEnv(const char* name, const std::string& value, bool& had, std::string& old) {
  const char* before = std::getenv(name);
  had = before != nullptr;
  if (before) old = before;
  ::setenv(name, value.c_str(), 1);
}

// A variable that was not set before is removed again, since an empty value is not the same as
// none.
void RestoreEnv(const char* name, bool had, const std::string& old) {
  if (had) {
    ::setenv(name, old.c_str(), 1);
  } else {
    ::unsetenv(name);
  }
}

}  // namespace

CupsScheduler::CupsScheduler(const std::vector<Queue>& queues, const std::string& defaultQueue) {
  char pattern[] = "/tmp/tb-cupsd-XXXXXX";  // short: a socket path has at most 107 bytes
  if (!::mkdtemp(pattern)) {
    failure_ = "no scratch directory";
    // The early returns leave envSet_ false and pid_ at -1, so the destructor neither restores the
    // environment nor signals a process.
    return;
  }
  dir_ = pattern;
  if (::access(kCupsd, X_OK) != 0 || ::access(kCupsExec, X_OK) != 0) {
    installed_ = false;
    failure_ = "cupsd is not installed (Debian package cups; scripts/install-deps installs it)";
    return;
  }
  WriteConfiguration(queues, defaultQueue);
  // Set before Start, because cupsd is spawned with this environment and the connection test there
  // asks libcups for the server's address.
  SetEnv("CUPS_SERVER", (dir_ / "cups.sock").string(), hadServer_, oldServer_);
  SetEnv("CUPS_SERVERROOT", (dir_ / "conf").string(), hadServerRoot_, oldServerRoot_);
  envSet_ = true;
  cupsSetServer(nullptr);  // libcups reads the setting afresh
  Start();
}

void CupsScheduler::WriteConfiguration(const std::vector<Queue>& queues,
                                       const std::string& defaultQueue) const {
  namespace fs = std::filesystem;
  for (const char* sub : {"conf", "bin/backend", "bin/daemon", "data/mime", "data/banners", "spool", "cache",
                          "state", "log", "tmp", "jobs"}) {
    fs::create_directories(dir_ / sub);
  }
  const std::string d = dir_.string();
  WriteText(dir_ / "conf/cupsd.conf",
            "Listen " + d + "/cups.sock\nLogLevel warn\nWebInterface No\nBrowsing No\n"
            "DefaultAuthType None\nMaxJobs 0\n"
            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
            "<Policy default>\n  JobPrivateAccess all\n  JobPrivateValues none\n"
            "  SubscriptionPrivateAccess all\n  SubscriptionPrivateValues none\n"
            "  <Limit All>\n    Order allow,deny\n    Allow all\n  </Limit>\n</Policy>\n");
  WriteText(dir_ / "conf/cups-files.conf",
            "ServerRoot " + d + "/conf\nServerBin " + d + "/bin\nDataDir " + d + "/data\n"
            "CacheDir " + d + "/cache\nStateDir " + d + "/state\nRequestRoot " + d + "/spool\n"
            "TempDir " + d + "/tmp\nErrorLog " + d + "/log/error_log\nAccessLog " + d +
            "/log/access_log\nPageLog " + d + "/log/page_log\n");
  // Only PDF is known, so nothing is converted: the backend gets the document as submitted.
  WriteText(dir_ / "conf/mime.types", "application/pdf pdf string(0,<25>PDF)\napplication/octet-stream\n");
  WriteText(dir_ / "conf/mime.convs", "");
  std::string printers;
  for (const Queue& q : queues) {
    // The default queue is marked by its opening tag alone. With an empty defaultQueue, named
    // queues all become plain printers and there is no default.
    printers += "<" + std::string(q.name == defaultQueue ? "DefaultPrinter " : "Printer ") + q.name +
                ">\nDeviceURI capture:/\nState " + q.state + "\nAccepting " +
                (q.accepting ? "Yes" : "No") + "\n" + (q.reason.empty() ? "" : "Reason " + q.reason + "\n") +
                "</Printer>\n";
  }
  WriteText(dir_ / "conf/printers.conf", printers);
  // The backend: run by cupsd as root only when owned by root and not writable by others
  // (mode 0700); it keeps each job's title and document.
  const fs::path backend = dir_ / "bin/backend/capture";
  // Without arguments the script only lists its device. For a job, $1 is the number, $3 the title
  // and $6 the document's file, or standard input when there is no sixth argument. Both files are
  // written under names with a leading dot and then renamed, the .pdf last, so once 7.pdf can be
  // seen, 7.title is there and both are complete.
  WriteText(backend, "#!/bin/sh\n[ $# -eq 0 ] && { echo 'direct capture \"Unknown\" \"Capture\"'; exit 0; }\n"
                     "jobs='" + d + "/jobs'\n"
                     "printf '%s' \"$3\" > \"$jobs/.$1.title\"\n"
                     "cat ${6:+\"$6\"} > \"$jobs/.$1.pdf\" || exit 1\n"
                     "mv \"$jobs/.$1.title\" \"$jobs/$1.title\" && mv \"$jobs/.$1.pdf\" \"$jobs/$1.pdf\"\n");
  ::chmod(backend.c_str(), 0700);
  // ServerBin points into the scratch directory, so the helper has to be there too.
  fs::copy_file(kCupsExec, dir_ / "bin/daemon/cups-exec");
  ::chmod((dir_ / "bin/daemon/cups-exec").c_str(), 0755);
}

void CupsScheduler::Start() {
  const std::string conf = (dir_ / "conf/cupsd.conf").string();
  const std::string files = (dir_ / "conf/cups-files.conf").string();
  const std::string out = (dir_ / "log/cupsd.out").string();
  // posix_spawn takes pointers to writable characters, so each argument lives in a string of its
  // own until the call is made.
  std::string arg0 = "cupsd", f = "-f", c = "-c", s = "-s";
  std::string confArg = conf, filesArg = files;
  // -f keeps cupsd in the foreground, so pid_ is the server itself and can be waited for and
  // signalled.
  char* argv[] = {arg0.data(), f.data(), c.data(), confArg.data(), s.data(), filesArg.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Must follow the opening of standard output, so that both streams go to cupsd.out, which is
  // quoted when the start fails.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  const int rc = posix_spawn(&pid_, kCupsd, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    pid_ = -1;
    failure_ = "cupsd could not be started";
    return;
  }
  const auto until = std::chrono::steady_clock::now() + kLimit;
  while (std::chrono::steady_clock::now() < until) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      // The process has been reaped by now; forgetting its number keeps the destructor from
      // signalling another process that was given it.
      pid_ = -1;
      failure_ = "cupsd ended at start: " + ReadText(dir_ / "log/cupsd.out") + Log();
      return;
    }
    if (std::filesystem::exists(dir_ / "cups.sock")) {
      // The socket's file can exist before the server answers on it, so only a connection that
      // succeeds ends the wait.
      http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 1000, nullptr);
      if (http) {
        httpClose(http);
        return;
      }
    }
    std::this_thread::sleep_for(5ms);
  }
  // pid_ is kept here: the server may still be running, and the destructor has to stop it.
  failure_ = "cupsd did not answer within 10 s: " + Log();
}

// The server is ended and reaped before its directory is removed, since it could still be writing
// there. One that ignores SIGTERM for 10 seconds is killed.
CupsScheduler::~CupsScheduler() {
  cupsSetServer(nullptr);
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    const auto until = std::chrono::steady_clock::now() + kLimit;
    int status = 0;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > until) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
        break;
      }
      std::this_thread::sleep_for(5ms);
    }
  }
  if (envSet_) {
    RestoreEnv("CUPS_SERVER", hadServer_, oldServer_);
    RestoreEnv("CUPS_SERVERROOT", hadServerRoot_, oldServerRoot_);
  }
  // The form with an error code does not throw for a file that cannot be removed, which a
  // destructor must not do.
  std::error_code ec;
  if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
}

// The shell inherits CUPS_SERVER from this process, which is how the command finds the scheduler.
// Its output is dropped; only exit status 0 counts as success.
bool CupsScheduler::Command(const std::string& commandLine) const {
  return std::system((commandLine + " >/dev/null 2>&1").c_str()) == 0;
}

std::vector<CupsScheduler::Job> CupsScheduler::Jobs(std::size_t count) const {
  const auto until = std::chrono::steady_clock::now() + kLimit;
  for (;;) {
    std::vector<Job> jobs;
    std::vector<int> ids;
    for (const auto& entry : std::filesystem::directory_iterator(dir_ / "jobs")) {
      // A document still being written is called .7.pdf, whose stem begins with a dot; it is
      // passed over until it is renamed.
      if (entry.path().extension() == ".pdf" && entry.path().stem().string()[0] != '.') {
        ids.push_back(std::stoi(entry.path().stem().string()));
      }
    }
    // Sorted as numbers, because a directory has no useful order and as text job 10 would come
    // before job 9.
    std::sort(ids.begin(), ids.end());
    for (int id : ids) {
      jobs.push_back({ReadText(dir_ / "jobs" / (std::to_string(id) + ".title")),
                      ReadText(dir_ / "jobs" / (std::to_string(id) + ".pdf"))});
    }
    // `count` is a minimum: more jobs are returned if they are there, and 0 returns at once with
    // what has come.
    if (jobs.size() >= count || std::chrono::steady_clock::now() > until) return jobs;
    std::this_thread::sleep_for(10ms);
  }
}

std::string CupsScheduler::Log() const { return ReadText(dir_ / "log/error_log"); }

}  // namespace tb::testing
