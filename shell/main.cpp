// tbutil: the operator's menu program. Takes no arguments (others are ignored, as always).
#include "platform/core/clock.h"
#include "platform/core/settings.h"
#include "platform/printer/lpt_printer.h"
#include "platform/process/process_interpreter.h"
#include "platform/serial/serial_port.h"
#include "platform/terminal/terminal_session.h"
#include "playlists/make_playlists.h"
#include "playlists/put_day_back.h"
#include "program/program.h"
#include "records/asrun_printout.h"
#include "records/playcount_query.h"
#include "records/usage_report.h"
#include "recovery/reprint_pull_lists.h"
#include "recovery/retrieve_playlists.h"
#include "shell/format_disk.h"
#include "shell/main_menu.h"
#include "shell/password_file.h"

namespace {

constexpr const char* kUsage =
    "usage: tbutil\n"
    "The TapeBank station's operator menu, in a terminal of at least 80 x 25: the daily job,\n"
    "the as-run printout, the usage report, play counts, reprints and the emergency disk.\n"
    "Run it in the station directory; the settings are environment variables (tapebank(7)).\n"
    "  --help     show this text and end\n"
    "  --version  show the version and end\n";

constexpr tb::program::Program kProgram{
    .text = {"tbutil", kUsage},
    .words = tb::program::Words::None,
    .logged = true};

// The menu program in its terminal session.
void Menu(const tb::Settings& settings, tb::TerminalSession& session) {
  using namespace tb;
  SystemClock clock;
  LptPrinter printer(settings.lpt1, settings.lpt1Status, settings.programPath);
  Com1Port com1(settings.com1);
  ProcessInterpreter interpreter(settings.drives.current, settings.programPath,
                                 session.ChildVariables(), [&session] { session.Suspend(); },
                                 [&session] { session.Resume(); });
  PasswordFile password(settings.passwordFile);
  App app{Devices{session.console(), session.keyboard(), clock, session.speaker(), printer,
                  interpreter, com1, password},
          settings};
  const TaskTable tasks = {MakePlaylists,    AsRunPrintout,       RetrievePlaylists,
                           ReprintPullLists, UsageReportPrintout, PlayCountQuery,
                           FormatDisk};
  // A run that a power cut ended left its record and its day renamed: put back first.
  PutBackInterruptedDay(app);
  StartTbutil(app, tasks);
}

int Tbutil(const tb::program::Context& run, const tb::program::Args&) {
  return tb::RunProgram(run.name, tb::TerminalSession::Mode::FullScreen, run.settings.terminal,
                        [&run](tb::TerminalSession& session) { Menu(run.settings, session); });
}

}  // namespace

int main(int argc, char** argv) { return tb::program::Main(argc, argv, kProgram, Tbutil); }
