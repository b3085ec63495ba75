#pragma once
// The station log (TB_LOG, default TBUTIL.LOG): one line per event, appended, so that an
// engineer can read afterwards what the station did and when. Writing it never stops the
// station: a log that cannot be written is left out, and said once on standard error at the
// end. Until Start, events go nowhere (the tests of the tasks run without a log).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tb::station_log {

// The program's start (with its arguments, if any), the log being `log` (TB_LOG). From here on
// every print job of LptPrinter is noted too (bytes, where it went, how it failed, what the
// printer said), every failed printer readiness test with the printer's reason, and an end
// by a signal.
void Start(std::string_view program, const std::filesystem::path& log,
           std::string_view arguments = {});
// A command line's arguments as the start line shows them, separated by blanks.
std::string Arguments(const std::vector<std::string>& args);
// The program's end with its exit status; returns the status. Says on standard error when
// lines could not be written.
int End(int status);

// From now on every line is written to standard error as well: a program that runs where
// nobody watches a screen (a service's journal, cron's mail) says there what it did.
void AlsoOnStandardError();

// A main menu entry chosen.
void TaskChosen(std::string_view task);
// A reception of the program log into `file`: how it ended ("END OF LOG", "aborted", the
// error), the lines written and the bytes received.
void Reception(std::string_view file, std::string_view ending, int lines, std::uint64_t bytes);
// A script run through the command interpreter, its exit status and the program whose
// failure ended it, if one did.
void ScriptRan(std::string_view script, int status, std::string_view failedProgram = {});
// An error number shown to the operator (the error window, a run-time error report), with
// what it means: the error's name unless `meaning` says otherwise (a program's exit status).
void ErrorShown(int number, std::string_view meaning = {});
// The program is about to end with a status that is no error number of the table though it
// may look like one (a failed program's exit status): the end line says `meaning` instead.
void EndMeans(std::string_view meaning);
// An alert of `event` handed to the alert command (TB_ALERT), and how that ended ("sent",
// or how the command failed).
void AlertRan(std::string_view event, std::string_view outcome);
// The metrics file (TB_METRICS) could not be replaced, and why.
void MetricsNotWritten(std::string_view why);
// An engineering password entry refused; the entry itself is never written anywhere.
void PasswordRefused();

}  // namespace tb::station_log
