#include "program/program.h"

#include <iostream>
#include <stdexcept>

#include "platform/core/exit.h"
#include "station_log/station_log.h"

namespace tb::program {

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
  return program.logged ? station_log::End(status) : status;
}

}  // namespace tb::program
