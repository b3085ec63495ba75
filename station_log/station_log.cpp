#include "station_log/station_log.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/error.h"
#include "platform/core/write_bytes.h"
#include "platform/files/append_record.h"
#include "platform/printer/lpt_printer.h"
#include "platform/printer/not_ready.h"
#include "platform/process/process_id.h"
#include "platform/terminal/terminal_restore.h"
#include "station_log/log_line.h"

namespace tb::station_log {

namespace {

constexpr int kStandardError = 2;

// Fixed storage, for the signal path that notes the end.
struct State {
  bool started = false;
  std::string program;
  std::array<char, 4096> path{};
  std::array<char, 96> who{};  // " tbutil[1234] "
  std::size_t whoLength = 0;
  long offset = 0;  // the local time's offset from UTC when the last line was written
  int failure = 0;  // errno of the first line that could not be written
  unsigned skipped = 0;
  std::string endMeaning;  // what the coming end's status is, when not the error of its number
  bool onStandardError = false;  // every line also there, for a program nobody watches
};

State state;

void Append(std::string_view record) {
  if (state.onStandardError) {
    std::string_view rest = record;
    (void)WriteBytes(kStandardError, rest);  // nobody to tell when even that fails
  }
  int failure = AppendRecord(state.path.data(), record);
  if (failure == 0) return;
  if (state.skipped++ == 0) state.failure = failure;
}

void Write(std::string_view event) {
  if (!state.started) return;
  std::time_t now = std::time(nullptr);
  state.offset = UtcOffset(now);
  char time[kTimeLength];
  FormatTime(now, state.offset, time);
  std::string line(time, kTimeLength);
  line.append(state.who.data(), state.whoLength);
  line += Printable(event);
  line += '\n';
  Append(line);
}

const char* SignalName(int sig) {
  switch (sig) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    case SIGQUIT: return "SIGQUIT";
    default: return nullptr;
  }
}

// On the signal path: no allocation, no locale, only what a signal handler may call.
void NoteSignalEnd(int sig) {
  char line[256];
  std::size_t n = 0;
  auto put = [&](const char* text, std::size_t length) {
    length = std::min(length, sizeof line - 1 - n);
    std::memcpy(line + n, text, length);
    n += length;
  };
  char time[kTimeLength];
  FormatTime(std::time(nullptr), state.offset, time);
  put(time, kTimeLength);
  put(state.who.data(), state.whoLength);
  char status[] = "end status 128";
  int code = 128 + sig;
  status[11] = static_cast<char>('0' + code / 100 % 10);
  status[12] = static_cast<char>('0' + code / 10 % 10);
  status[13] = static_cast<char>('0' + code % 10);
  put(status, sizeof status - 1);
  put(" (", 2);
  const char* name = SignalName(sig);
  if (!name) name = "a signal";
  put(name, std::strlen(name));
  put(")\n", 2);
  Append(std::string_view(line, n));
}

void NotePrintJob(const PrintJobReport& job) {
  for (const std::string& message : job.messages) Write("printer: " + message);
  std::string event = "print job " + std::to_string(job.bytes) + " bytes to " + job.destination;
  if (!job.failure.empty()) event += " failed: " + job.failure;
  Write(event);
}

void NotePrinterNotReady(std::uint8_t status, const std::string& reason) {
  Write("printer not ready (status " + std::to_string(status) + ")" + (reason.empty() ? "" : ": " + reason));
}

}  // namespace

void Start(std::string_view program, const std::filesystem::path& log,
           std::string_view arguments) {
  std::string path = log.string();
  if (path.size() >= state.path.size()) path.resize(state.path.size() - 1);
  std::memcpy(state.path.data(), path.c_str(), path.size() + 1);
  std::string who = " " + std::string(program).substr(0, 60) + "[" +
                    std::to_string(OwnProcessId()) + "] ";
  std::memcpy(state.who.data(), who.data(), who.size());
  state.whoLength = who.size();
  state.program = std::string(program);
  state.started = true;
  Write(arguments.empty() ? "start" : "start " + std::string(arguments));
  SetPrintJobListener(NotePrintJob);
  SetNotReadyListener(NotePrinterNotReady);
  terminal_restore::SetSignalNote(NoteSignalEnd);
}

std::string Arguments(const std::vector<std::string>& args) {
  std::string joined;
  for (const std::string& arg : args) joined += (joined.empty() ? "" : " ") + arg;
  return joined;
}

int End(int status) {
  if (!state.started) return status;
  std::string event = "end status " + std::to_string(status);
  // A status that is an error number (an error window's Esc, an untrapped error) is named,
  // and so is a signal that the program stopped for (the daily job puts the day back first);
  // ErrorName(0) is the name of every number the table does not know.
  if (!state.endMeaning.empty()) {
    event += " (" + state.endMeaning + ")";
  } else if (std::string_view name = ErrorName(status); name != ErrorName(0)) {
    event += " (" + std::string(name) + ")";
  } else if (const char* signal = SignalName(status - 128)) {
    event += " (" + std::string(signal) + ")";
  }
  Write(event);
  terminal_restore::SetSignalNote(nullptr);
  SetPrintJobListener(nullptr);
  SetNotReadyListener(nullptr);
  state.started = false;
  if (state.skipped > 0) {
    std::fprintf(stderr, "%s: the station log %s could not be written (%s); %u line%s left out\n",
                 state.program.c_str(), state.path.data(), std::strerror(state.failure),
                 state.skipped, state.skipped == 1 ? "" : "s");
  }
  state.skipped = 0;
  state.endMeaning.clear();
  return status;
}

void AlsoOnStandardError() { state.onStandardError = true; }

void TaskChosen(std::string_view task) { Write("task " + std::string(task)); }

void Reception(std::string_view file, std::string_view ending, int lines, std::uint64_t bytes) {
  Write("reception " + std::string(file) + " ended by " + std::string(ending) + ": " +
        std::to_string(lines) + " lines written, " + std::to_string(bytes) + " bytes received");
}

void ScriptRan(std::string_view script, int status, std::string_view failedProgram) {
  std::string line = "script " + std::string(script) + " status " + std::to_string(status);
  if (!failedProgram.empty()) line += " from " + std::string(failedProgram);
  Write(line);
}

void ErrorShown(int number, std::string_view meaning) {
  if (meaning.empty()) meaning = ErrorName(number);
  Write("error " + std::to_string(number) + " shown (" + std::string(meaning) + ")");
}

void EndMeans(std::string_view meaning) { state.endMeaning = meaning; }

void AlertRan(std::string_view event, std::string_view outcome) {
  Write("alert " + std::string(event) + " " + std::string(outcome));
}

void MetricsNotWritten(std::string_view why) {
  Write("metrics not written: " + std::string(why));
}

void PasswordRefused() { Write("password refused"); }

}  // namespace tb::station_log
