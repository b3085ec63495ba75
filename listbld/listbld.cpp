/*
 * Takes the command line to the help screen, the setup screen or the building of a day's lists.
 * The path the program was started by gives its name, and the name gives the setup file that the
 * last two share. All of this runs inside WithRuntimeErrorReport, and the console is flushed after
 * it.
 */
#include "listbld/listbld.h"

#include <optional>

#include "common/command_line.h"
#include "common/help_screen.h"
#include "common/hidden_cursor.h"
#include "common/program_name.h"
#include "common/progress_line.h"
#include "common/runtime_error_report.h"
#include "listbld/build_lists.h"
#include "listbld/help_text.h"
#include "listbld/listbld_setup.h"
#include "listbld/setup_screen.h"
#include "platform/terminal/console.h"

namespace tb::listbld {

namespace {
constexpr int kBlankWidth = 21;  // one more than the longest progress text
}

void RunListbld(const std::string& ownPath, const std::vector<std::string>& args, Devices& dev) {
  Console& console = dev.console;
  // Declared outside the lambda, so that it still stands while a run-time error is reported.
  common::HiddenCursor hiddenCursor(console);
  common::WithRuntimeErrorReport(console, [&] {
    const std::string programName = common::ProgramName(ownPath, common::kListbldPathLimit);
    const std::string setupFileName = common::SetupFileName(programName);
    const common::CommandLine commandLine = common::ClassifyCommandLine(args);
    // Help returns before the setup file is read, so a number there that does not convert cannot
    // keep it from showing.
    if (commandLine.kind == common::CommandLine::Kind::Help) {
      common::ShowHelpScreen(console, dev.keyboard, HelpTexts(programName));
      return;
    }
    ListbldSetup setup = ReadListbldSetup(dev.drives, setupFileName);
    const bool outputEnabled = common::OutputEnabled(setup.at);
    std::optional<common::ScreenSpan> endMessage;
    if (commandLine.kind == common::CommandLine::Kind::Setup) {
      RunSetupScreen(dev, programName, setupFileName, setup);
      console.Clear();
    } else {
      common::ProgressLine progress(console, setup.at, outputEnabled);
      endMessage =
          BuildLists(console, dev.drives, commandLine.dayName, setup.startTimes, progress);
    }
    common::BlankProgressLineAtEnd(console, outputEnabled, setup.at, kBlankWidth, endMessage);
  });
  console.Flush();
}

}  // namespace tb::listbld
