#pragma once
// A program that print jobs are piped to (a print command, tbprint delivering pages): its
// standard input is the job, its standard error is kept for the job's report and its standard
// output kept or thrown away, so that neither ever lands on the printing program's screen.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/unique_fd.h"

namespace tb {

// A printer that cannot be opened or started: 68 when it is not there at all, else the
// printer's error of errno `e`.
[[noreturn]] void RaisePrinterOpenError(int e, const std::string& what);
// A printer that took nothing for `limit`: a device fault.
[[noreturn]] void RaisePrinterStalled(const std::string& what, std::chrono::milliseconds limit);

// Writes every byte to a printer's descriptor, raising the printer's PC error when it cannot.
// SIGPIPE is held back meanwhile, so that a reader that has ended makes the write fail (EPIPE,
// a device fault) instead of killing the program. On a non-blocking descriptor a write that
// can take nothing for `stallLimit` is a device fault.
void WriteToPrinter(int fd, std::string_view bytes, const std::string& what,
                    std::chrono::milliseconds stallLimit = {});

// What a child writes to one of its outputs, kept in memory: it never blocks the child.
class KeptOutput {
 public:
  KeptOutput();

  // -1 when no memory could be had for it: the child's output then goes nowhere.
  int fd() const { return fd_.Get(); }
  // The last 64 KiB written so far.
  std::string Text() const;
  // The same as lines, without their line ends and without empty ones.
  std::vector<std::string> Lines() const;

 private:
  UniqueFd fd_;
};

class PrinterProcess {
 public:
  enum class Output { Discard, Keep };

  // Starts `program` with `args` after its name, its standard input a pipe from here. Raises
  // 68 when it cannot be started; `what` names it in errors. A write that the process takes
  // nothing of for `inputStallLimit` (when given) is a device fault.
  PrinterProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                 std::string what, Output output,
                 std::chrono::milliseconds inputStallLimit = {});
  // Ends its input and waits for it, when Finish has not.
  ~PrinterProcess();
  PrinterProcess(const PrinterProcess&) = delete;
  PrinterProcess& operator=(const PrinterProcess&) = delete;

  void Write(std::string_view bytes);
  // Ends its input and waits for the process to end; gives its wait status. With a limit, a
  // process still running when it passes is killed (the status then says SIGKILL).
  int Finish(std::optional<std::chrono::milliseconds> limit = std::nullopt);

  // Its standard output (with Output::Keep) and its standard error, a line each.
  std::string OutputText() const { return output_ ? output_->Text() : std::string(); }
  std::vector<std::string> Messages() const { return diagnostics_.Lines(); }

 private:
  std::string what_;
  std::chrono::milliseconds inputStallLimit_;
  std::optional<KeptOutput> output_;
  KeptOutput diagnostics_;
  pid_t pid_ = -1;
  UniqueFd input_;
  std::optional<int> status_;
};

}  // namespace tb
