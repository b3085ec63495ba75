#include "program/program.h"

#include <cerrno>
#include <iostream>
#include <stdexcept>

#include "platform/core/error.h"
#include "platform/core/exit.h"
#include "station_log/station_log.h"

namespace tb::program {

namespace {

// The error of output that did not reach standard output (a full disk, a closed pipe), found
// by flushing what is left; nothing when all of it was written.
std::optional<Error> OutputFailure(std::ostream& out) {
  const bool failedBefore = !out.good();
  out.clear();
  errno = 0;
  out.flush();
  if (!failedBefore && out.good()) return std::nullopt;
  const int number = errno != 0 ? ErrorNumberFor(errno, Device::File) : err::DeviceIoError;
  return Error(number, "standard output");
}

}  // namespace

std::string_view NameOf(const Program& program) {
  return program.name.empty() ? program.text.name : program.name;
}

Streams StandardStreams() { return {std::cin, std::cout, std::cerr}; }

int Skeleton(const Program& program, const Settings& settings, const Args& args,
             const Streams& streams, const std::function<void(const Args&)>& read,
             const std::function<int(const Context&)>& body) {
  const std::optional<int> answered =
      program.words == Words::Options
          ? options::AnswerHelpOrVersion(program.text, args, streams.out)
          : options::AnswerStandardOptions(program.text, args, streams.out, streams.err);
  if (answered) return *answered;
  const Args words = program.words == Words::None ? Args{} : args;
  const std::string_view name = NameOf(program);
  int status = 0;
  try {
    try {
      read(words);
    } catch (const std::invalid_argument& e) {
      return options::UsageError(program.text, e.what(), streams.err);
    }
    if (program.logged) station_log::Start(name, settings.log, station_log::Arguments(words));
    status = body(Context{name, settings, streams.in, streams.out, streams.err});
  } catch (...) {
    const ProgramEnding ending = EndingOfCurrentException();
    if (ending.reported) streams.err << name << ": " << ending.what << "\n" << std::flush;
    status = ending.status;
  }
  // What was not written is a failure, whatever the body thought of its work.
  if (const std::optional<Error> failure = OutputFailure(streams.out); failure && status <= 1) {
    streams.err << name << ": " << failure->what() << "\n" << std::flush;
    status = failure->number();
  }
  return program.logged ? station_log::End(status) : status;
}

}  // namespace tb::program
