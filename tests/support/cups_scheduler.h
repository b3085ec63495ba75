#pragma once
// A CUPS scheduler of the test's own: cupsd started in a scratch directory with its own
// configuration, spool, cache, state and logs, listening only on a socket there, with queues
// whose jobs a capture backend of the test's keeps. CUPS_SERVER and CUPS_SERVERROOT point
// libcups (and the cups client commands) at it meanwhile; the machine's own CUPS is never
// read or touched.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tb::testing {

class CupsScheduler {
 public:
  struct Queue {
    std::string name;
    std::string state = "Idle";  // or "Stopped"
    bool accepting = true;
    std::string reason;          // a printer-state-reason, e.g. media-empty-error
  };
  struct Job {
    std::string title;
    std::string document;
  };

  // Starts cupsd and waits (at most 10 s) until it answers; `defaultQueue` may be empty.
  CupsScheduler(const std::vector<Queue>& queues, const std::string& defaultQueue);
  ~CupsScheduler();
  CupsScheduler(const CupsScheduler&) = delete;
  CupsScheduler& operator=(const CupsScheduler&) = delete;

  // Whether cupsd is installed: a test skips without it (and fails when it is but does not run).
  bool installed() const { return installed_; }
  // Why it is not running ("" when it is): for the test to fail, or skip, with.
  const std::string& failure() const { return failure_; }
  // Runs a cups client command (cupsdisable, cupsreject, ...) against this scheduler.
  bool Command(const std::string& commandLine) const;
  // The jobs the capture backend has received, in order, once there are `count` of them (at
  // most 10 s); fewer when they do not come.
  std::vector<Job> Jobs(std::size_t count) const;
  // The scheduler's error log, for a failure message.
  std::string Log() const;

 private:
  void WriteConfiguration(const std::vector<Queue>& queues, const std::string& defaultQueue) const;
  void Start();

  std::filesystem::path dir_;
  pid_t pid_ = -1;
  bool installed_ = true;
  std::string failure_;
  std::string oldServer_, oldServerRoot_;
  bool hadServer_ = false, hadServerRoot_ = false;
  bool envSet_ = false;
};

}  // namespace tb::testing
