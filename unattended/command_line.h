#pragma once
// tbutil's command line: nothing for the menu (other words are ignored, as they always were),
// `--daily DAY [--wait MINUTES] [--printer-down continue|stop]` for the daily job unattended,
// `--check` for the readiness check, `--service-failed` for the unit that alerts when the
// daily job's service failed.
#include <string>
#include <vector>

namespace tb::unattended {

enum class PrinterDown { Stop, Continue };

struct DailyCommand {
  std::string day;              // MON..SUN, or "NEXT" for the coming day
  int waitSeconds = 120 * 60;   // for Traffic's log
  PrinterDown printerDown = PrinterDown::Stop;
};

struct Command {
  enum class Kind { Menu, Daily, Check, ServiceFailed };
  Kind kind = Kind::Menu;
  DailyCommand daily;
};

inline constexpr const char* kUsage =
    "usage: tbutil\n"
    "       tbutil --daily DAY [--wait MINUTES] [--printer-down continue|stop]\n"
    "       tbutil --check\n"
    "The TapeBank station's operator menu, in a terminal of at least 80 x 25: the daily job,\n"
    "the as-run printout, the usage report, play counts, reprints and the emergency disk.\n"
    "Run it in the station directory; the settings are environment variables (tapebank(7)).\n"
    "  --daily DAY     the daily job for DAY (MON..SUN, or next: the coming day),\n"
    "                  no question asked; with no terminal it draws nothing and\n"
    "                  writes the station log's lines to standard error too\n"
    "  --wait MINUTES  how long the daily job waits for Traffic's log (120)\n"
    "  --printer-down continue|stop\n"
    "                  a printer not ready: the lists without pull lists, or\n"
    "                  error 68 before any file is touched (the default)\n"
    "  --check         whether COM1, LPT1, drive B:, the records and the archive\n"
    "                  are ready for a night; status 1 when one is not\n"
    "  --service-failed\n"
    "                  for the alert unit: tells TB_ALERT that the daily job's\n"
    "                  service failed, unless the job told of it itself\n"
    "  --help          show this text and end\n"
    "  --version       show the version and end\n";

// Throws std::invalid_argument with the complaint for a command line that does not hold.
Command ParseCommandLine(const std::vector<std::string>& args);

}  // namespace tb::unattended
