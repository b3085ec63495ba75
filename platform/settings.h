#pragma once
// The settings of the station PC: environment variables, each with its default. An empty
// variable counts as not set.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tb::settings {

// Serial device standing for COM1 (TB_COM1, default /dev/ttyS0).
std::string Com1();
// The printer LPT1 (TB_LPT1): a device, a plain file appended to, "|command", "pdf:DIR" or
// "cups:QUEUE".
std::string Lpt1();
// Status byte reported where the printer's own cannot be read (TB_LPT1_STATUS, default 223).
// Throws std::runtime_error with NumericSettingProblem's text for a value that does not hold.
std::uint8_t Lpt1Status();
// Directory standing for drive B: (TB_DRIVE_B, default "drive-b").
std::string DriveB();
// Where the engineering password hashes are kept (TB_PASSWORD_FILE, default "TBUTIL.PWD").
std::string PasswordFile();
// The folder keeping every as-run log seen and the ledger of those counted (TB_ARCHIVE,
// default "ASRUN").
std::string Archive();
// The station log, one line per event (TB_LOG, default "TBUTIL.LOG").
std::string LogFile();
// How the PC's colours reach the terminal (TB_COLOURS): "pc", the default, or "terminal"
// (CheckAtStart refuses anything else).
std::string Colours();

// A numeric setting holds a decimal number in its range, digits only (TB_LPT1_STATUS: 0 to
// 255). The one line that names the first one that does not and its value; nothing when all
// hold.
std::optional<std::string> NumericSettingProblem();

// The line naming the first setting that does not hold: a numeric one, or TB_COLOURS that is
// neither "pc" nor "terminal"; nothing when all hold.
std::optional<std::string> SettingProblem();

// The first thing every program's main does, before it takes the terminal or opens anything:
// a setting that does not hold (SettingProblem) ends the program with status 2,
// "<program>: " and the problem on standard error.
void CheckAtStart(std::string_view programName);

}  // namespace tb::settings
