#include "pickprt/pickprt.h"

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

constexpr int kProgressWidth = 20;

// Says whether the progress line is to be blanked at the end: not after a message that ends
// the run, which the blanks would partly cover at the default coordinates.
bool PrintDay(Devices& devices, const std::string& dayName, common::ProgressLine& progress) {
  if (common::RefuseUnsafeDayName(devices.console, dayName)) return false;
  return PrintPullLists(devices, FindLists(dayName), dayName, progress);
}

}  // namespace

void RunPickprt(std::string_view ownPath, const std::vector<std::string>& args,
                Devices& devices) {
  common::WithRuntimeErrorReport(devices.console, [&] {
    common::HiddenCursor cursor(devices.console);
    const std::string programName = common::ProgramName(ownPath, common::kPickprtPathLimit);
    const std::string setupFileName = common::SetupFileName(programName);
    const common::CommandLine commandLine = common::ClassifyCommandLine(args);
    const common::Coordinates at = ReadPickprtSetup(setupFileName);
    common::ProgressLine progress(devices.console, at, common::OutputEnabled(at));
    bool blank = true;
    switch (commandLine.kind) {
      case common::CommandLine::Kind::Help:
        ShowPickprtHelp(devices.console, devices.keyboard, programName);
        break;
      case common::CommandLine::Kind::Setup:
        RunSetupScreen(devices.console, devices.keyboard, devices.clock, programName,
                       setupFileName, at);
        break;
      case common::CommandLine::Kind::Day:
        blank = PrintDay(devices, commandLine.dayName, progress);
        break;
    }
    if (blank) progress.Blank(kProgressWidth);
    devices.console.Flush();
  });
}

}  // namespace tb::pickprt
