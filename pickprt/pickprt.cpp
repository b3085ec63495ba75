/*
 * Carries one run from the command line to the last screen flush, inside the shared run-time error
 * report. The program name, taken from the start path, gives the setup file name, and the
 * coordinates read from that file place the progress line. The command line then selects the help
 * screen, the setup screen or the printing of a day. Only printing can leave an end message, whose
 * place is passed on to the final blanking of the progress line.
 */
#include "pickprt/pickprt.h"

#include <optional>

#include "common/command_line.h"
#include "common/day_name_guard.h"
#include "common/hidden_cursor.h"
#include "common/program_name.h"
#include "common/runtime_error_report.h"
#include "pickprt/find_lists.h"
#include "pickprt/help_screen.h"
#include "pickprt/print_pull_lists.h"
#include "pickprt/setup_screen.h"

namespace tb::pickprt {

namespace {

// Covers the longest progress text, "Printing Pull Lists " with its 20 characters; the reading
// line also ends there, 12 characters from offset 8.
constexpr int kProgressWidth = 20;

// The place of the message the run ends with, if it ends with one.
std::optional<common::ScreenSpan> PrintDay(Devices& devices, const std::string& dayName,
                                           common::ProgressLine progress) {
  // The day name becomes part of file names, so a refused one ends the run before any list is
  // looked for.
  if (auto refusal = common::RefuseUnsafeDayName(devices.console, dayName)) return refusal;
  return PrintPullLists(devices, FindLists(devices.drives, dayName), dayName, progress);
}

}  // namespace

void RunPickprt(std::string_view ownPath, const std::vector<std::string>& args,
                Devices& devices) {
  common::WithRuntimeErrorReport(devices.console, [&] {
    // Lives inside the reported call, so it is destroyed however the call is left, by an error
    // too.
    common::HiddenCursor cursor(devices.console);
    const std::string programName = common::ProgramName(ownPath, common::kPickprtPathLimit);
    const std::string setupFileName = common::SetupFileName(programName);
    const common::CommandLine commandLine = common::ClassifyCommandLine(args);
    common::Coordinates at = ReadPickprtSetup(devices.drives, setupFileName);
    // Decided from the coordinates as read; the setup screen may change `at` later, but this value
    // stays.
    const bool outputEnabled = common::OutputEnabled(at);
    std::optional<common::ScreenSpan> endMessage;
    switch (commandLine.kind) {
      case common::CommandLine::Kind::Help:
        ShowPickprtHelp(devices.console, devices.keyboard, programName);
        break;
      case common::CommandLine::Kind::Setup:
        RunSetupScreen(devices.console, devices.keyboard, devices.clock, devices.drives,
                       programName, setupFileName, at);
        break;
      case common::CommandLine::Kind::Day:
        endMessage = PrintDay(devices, commandLine.dayName,
                              common::ProgressLine(devices.console, at, outputEnabled));
        break;
    }
    common::BlankProgressLineAtEnd(devices.console, outputEnabled, at, kProgressWidth,
                                   endMessage);
    devices.console.Flush();
  });
}

}  // namespace tb::pickprt
