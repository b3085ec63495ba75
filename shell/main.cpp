// tbutil: the operator's menu program; with --daily the daily job unattended, with --check
// the station's readiness for a night.
#include <functional>
#include <string>
#include <vector>

#include "alerts/alert.h"
#include "history/station_history.h"
#include "platform/core/clock.h"
#include "platform/core/settings.h"
#include "platform/printer/lpt_printer.h"
#include "platform/process/process_interpreter.h"
#include "platform/serial/serial_port.h"
#include "platform/terminal/console.h"
#include "platform/terminal/headless.h"
#include "platform/terminal/terminal_session.h"
#include "playlists/make_playlists.h"
#include "playlists/put_day_back.h"
#include "program/program.h"
#include "reconcile/day_airings.h"
#include "records/asrun_printout.h"
#include "records/playcount_query.h"
#include "records/usage_report.h"
#include "recovery/reprint_pull_lists.h"
#include "recovery/retrieve_playlists.h"
#include "shell/format_disk.h"
#include "shell/main_menu.h"
#include "shell/password_file.h"
#include "station_log/station_log.h"
#include "unattended/command_line.h"
#include "unattended/daily_job.h"
#include "unattended/menu_metrics.h"
#include "unattended/night_outcome.h"
#include "unattended/readiness_check.h"

namespace {

using tb::unattended::Command;

constexpr tb::program::Program kProgram{
    .text = {"tbutil", tb::unattended::kUsage},
    .words = tb::program::Words::Options,
    .logged = true};

// The station PC's devices around a screen, a keyboard and a speaker, and tbutil's App over
// them for `body`. A terminal session, when there is one, is handed to the scripts' programs.
int WithApp(const tb::Settings& settings, tb::Console& console, tb::Keyboard& keyboard,
            tb::Speaker& speaker, tb::TerminalSession* session,
            const std::function<int(tb::App&)>& body) {
  using namespace tb;
  SystemClock clock;
  LptPrinter printer(settings.lpt1, settings.lpt1Status, settings.programPath);
  Com1Port com1(settings.com1);
  std::function<void()> suspend;
  std::function<void()> resume;
  std::vector<std::string> childVariables;
  if (session) {
    suspend = [session] { session->Suspend(); };
    resume = [session] { session->Resume(); };
    childVariables = session->ChildVariables();
  }
  ProcessInterpreter interpreter(settings.drives.current, settings.programPath, childVariables,
                                 suspend, resume);
  PasswordFile password(settings.passwordFile);
  App app{Devices{console, keyboard, clock, speaker, printer, interpreter, com1, password},
          settings};
  // Whoever watches the station hears of every error the window shows, operator or not.
  app.errorShown = [&app](const Error& error) { tb::alerts::RaiseErrorShown(app.settings, error); };
  return body(app);
}

// The menu program in its terminal session.
int Menu(tb::App& app) {
  using namespace tb;
  const TaskTable tasks = {MakePlaylists,    AsRunPrintout,       RetrievePlaylists,
                           ReprintPullLists, UsageReportPrintout, PlayCountQuery,
                           FormatDisk};
  // A run that a power cut ended left its record and its day renamed: put back first.
  PutBackInterruptedDay(app);
  try {
    StartTbutil(app, tasks);
  } catch (...) {
    unattended::UpdateMenuMetrics(app);
    throw;
  }
  return 0;
}

int OnScreen(const tb::program::Context& run, const std::function<int(tb::App&)>& body) {
  using namespace tb;
  int status = 0;
  const int ended = RunProgram(run.name, TerminalSession::Mode::FullScreen, run.settings.terminal,
                               [&](TerminalSession& session) {
                                 status = WithApp(run.settings, session.console(),
                                                  session.keyboard(), session.speaker(),
                                                  &session, body);
                               });
  return ended != 0 ? ended : status;
}

// Where nobody sits at a terminal: nothing drawn, no key ever comes.
int Headless(const tb::program::Context& run, const std::function<int(tb::App&)>& body) {
  tb::Console screen;
  tb::NoKeyboard keyboard;
  tb::NoSpeaker speaker;
  return WithApp(run.settings, screen, keyboard, speaker, nullptr, body);
}

int Tbutil(const tb::program::Context& run, const Command& command) {
  using namespace tb;
  switch (command.kind) {
    case Command::Kind::Daily: {
      auto daily = [&](App& app) -> int { unattended::RunDaily(app, command.daily); };
      if (OnTerminal()) return OnScreen(run, daily);
      // A service's journal or cron's mail is where the run is read.
      station_log::AlsoOnStandardError();
      return Headless(run, daily);
    }
    case Command::Kind::Check:
      return Headless(run, [&](App& app) { return unattended::ReportReadiness(app, run.out); });
    case Command::Kind::ServiceFailed:
      return Headless(run, [](App& app) {
        unattended::NoteServiceFailed(app);
        return 0;
      });
    case Command::Kind::Menu:
      break;
  }
  return OnScreen(run, Menu);
}

}  // namespace

int main(int argc, char** argv) {
  tb::history::KeepInStep(tb::reconcile::IndexInStep);  // the daily job's and printout's steps
  return tb::program::Main(argc, argv, kProgram, tb::unattended::ParseCommandLine, Tbutil);
}
