/*
 * Carries one program name through a pipe from the interpreter back to its starter.
 * ScriptReportPipe makes both ends close-on-exec and gives the write end's number in a variable;
 * ScriptReport adopts that number on the other side and writes the name with a line end. The line
 * end is what marks a report as complete.
 */
#include "platform/process/script_report.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/error.h"
#include "platform/core/settings.h"
#include "platform/core/write_bytes.h"

namespace tb {

namespace {

// Far more than a program's name.
constexpr std::size_t kReportLimit = 256;

}  // namespace

ScriptReportPipe::ScriptReportPipe() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) RaiseErrno(errno, Device::File, "the script report's pipe");
  read_.Reset(fds[0]);
  write_.Reset(fds[1]);
}

std::string ScriptReportPipe::Variable() const {
  return std::string(settings::kScriptReport) + "=" + std::to_string(write_.Get());
}

std::string ScriptReportPipe::FailedProgram() {
  // Without this the pipe would still have a writer here, and the read could not reach its end.
  write_.Reset();
  const int flags = ::fcntl(read_.Get(), F_GETFL);
  if (flags < 0 || ::fcntl(read_.Get(), F_SETFL, flags | O_NONBLOCK) != 0) return "";
  std::string text(kReportLimit, '\0');
  std::size_t got = 0;
  while (got < text.size()) {
    const ssize_t n = ::read(read_.Get(), text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  text.resize(got);
  const std::size_t end = text.find('\n');
  if (end == std::string::npos) return "";  // cut off: no name to trust
  text.resize(end);
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x20) return "";
  }
  return text;
}

ScriptReport::ScriptReport(std::optional<int> fd) {
  // A number that is no open descriptor fails here and leaves the report off.
  if (!fd || ::fcntl(*fd, F_SETFD, FD_CLOEXEC) != 0) return;
  fd_.Reset(*fd);
}

void ScriptReport::FailedProgram(std::string_view program) {
  if (!fd_.IsOpen() || program.empty()) return;
  const std::string line = std::string(program) + "\n";
  std::string_view rest = line;
  WriteBytes(fd_.Get(), rest);
}

}  // namespace tb
