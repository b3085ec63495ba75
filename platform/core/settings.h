#pragma once
// The settings of the station PC: environment variables, each with its default (an empty
// variable counts as not set), and what the environment says of the terminal and of where
// programs are found. Every program's main reads them once, for the station directory it
// runs in, and hands the value to what needs it: no code below a main reads the environment.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/drives.h"

namespace tb {

namespace settings {
// Set for the programs a full-screen program runs (to "1"): its screen stays on the terminal
// and is drawn again afterwards, so they draw over it and leave the cursor alone.
inline constexpr const char* kScreenOwned = "TB_SCREEN_OWNED";
// Set by tbutil for tbcmd: the number of an inherited descriptor on which tbcmd names the
// program whose failure ended the script.
inline constexpr const char* kScriptReport = "TB_SCRIPT_REPORT";
}  // namespace settings

// The terminal a program runs in, as its environment describes it.
struct TerminalSettings {
  // How the PC's colours reach the terminal (TB_COLOURS): "pc", the default, or "terminal".
  std::string colours;
  // The terminal's type, the name of its terminfo entry (TERM; empty when not set).
  std::string type;
  // What the terminal promises of its colours beyond terminfo (COLORTERM: "truecolor" ...).
  std::string colorterm;
  // A real xterm runs the program (XTERM_VERSION set, TERM of the xterm family): it takes
  // direct colours whatever TERM's entry says (Debian's xterm starts with TERM=xterm).
  bool xterm = false;
  // A full-screen program that runs this one owns the screen (TB_SCREEN_OWNED set at all).
  bool screenOwned = false;
};

struct Settings {
  // The station directory, where every DOS name without a drive lies, and the directory
  // standing for drive B: (TB_DRIVE_B, default drive-b).
  dos::Drives drives;
  // Serial device standing for COM1 (TB_COM1, default /dev/ttyS0).
  std::string com1;
  // The printer LPT1 (TB_LPT1, default LPT1.PRN): a device, a plain file appended to,
  // "|command", "pdf:DIR" or "cups:QUEUE".
  std::string lpt1;
  // Status byte reported where the printer's own cannot be read (TB_LPT1_STATUS, default 223).
  std::uint8_t lpt1Status = 223;
  // Seconds a program waits for the records while another holds them (TB_RECORDS_WAIT,
  // default 30, at most 3600).
  unsigned recordsWait = 30;
  // Where the engineering password hashes are kept (TB_PASSWORD_FILE, default TBUTIL.PWD).
  std::filesystem::path passwordFile;
  // The folder keeping every as-run log seen and the ledger of those counted (TB_ARCHIVE,
  // default ASRUN).
  std::filesystem::path archive;
  // The day archive, every broadcast day's files by air date (TB_HISTORY, default HISTORY).
  std::filesystem::path history;
  // The station log, one line per event (TB_LOG, default TBUTIL.LOG).
  std::filesystem::path log;
  // How many days the day archive keeps a day (TB_KEEP_DAYS, default 730: two years).
  int keepDays = 730;
  // The command run once for each failure and recovery event (TB_ALERT; none when empty):
  // the engineer's own command line, run by /bin/sh.
  std::string alert;
  // The file of the station's metrics in the Prometheus text format (TB_METRICS; none when
  // empty).
  std::filesystem::path metrics;
  // The plays a cassette is good for (TB_WEAR_LIMIT, default 500), for the wear report.
  int wearLimit = 500;
  // The terminal, for the terminal session.
  TerminalSettings terminal;
  // The folders a program this one starts is looked for in after the running binary's own
  // (PATH, as it stands).
  std::string programPath;
  // Where tbcmd reports a failed program (TB_SCRIPT_REPORT, a descriptor's number; none when
  // it is not set or names no descriptor beyond the standard three).
  std::optional<int> scriptReport;
};

namespace settings {

// A path as the station directory `station` names it: relative to it when it lies within it,
// else as it is.
std::string StationName(const std::filesystem::path& station, const std::filesystem::path& path);

// Where the settings are read from: a variable's value, nothing when it is not set.
using Environment = std::function<std::optional<std::string>(const std::string& name)>;

// A numeric setting holds a decimal number in its range, digits only (TB_LPT1_STATUS: 0 to
// 255; TB_KEEP_DAYS: 1 to 36500; TB_WEAR_LIMIT:
// 1 to 32767). The one line that names the first one that does not and
// its value; nothing when all hold.
std::optional<std::string> NumericSettingProblem(const Environment& environment);

// The line naming the first setting that does not hold: a numeric one, or TB_COLOURS that is
// neither "pc" nor "terminal"; nothing when all hold.
std::optional<std::string> SettingProblem(const Environment& environment);

// The settings of a station directory. A relative path (a default among them) lies in that
// directory, and so does every DOS name without a drive; the station "." is the program's own
// current directory, where a relative path is used as written. Throws std::runtime_error
// with SettingProblem's line for a setting that does not hold.
Settings Read(const Environment& environment, const std::filesystem::path& station);

// The first thing every program's main does, before it takes the terminal or opens anything:
// the settings of the process's environment for its current directory. A setting that does
// not hold (SettingProblem) ends the program with status 2, "<program>: " and the problem on
// standard error.
Settings ReadAtStart(std::string_view programName);

}  // namespace settings
}  // namespace tb
