#pragma once
// The station's metrics (TB_METRICS): one file in the Prometheus text format, for
// node_exporter's textfile collector. Each program that learns something fresh (the daily
// job, a printout, a reconciliation, a records check) reads the file back, puts in what it
// learned and replaces the file whole, so a reader never sees it half written and every
// value stays until something newer replaces it.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/clock.h"

namespace tb::metrics {

// The families, each with its HELP and TYPE lines.
namespace name {
inline constexpr const char* kDailyLastRun = "tapebank_daily_last_run_timestamp_seconds";
inline constexpr const char* kDailyLastStatus = "tapebank_daily_last_status";
inline constexpr const char* kDailyLastSuccess = "tapebank_daily_last_success_timestamp_seconds";
inline constexpr const char* kLogLines = "tapebank_log_lines_received";
inline constexpr const char* kListsBuilt = "tapebank_lists_built";
inline constexpr const char* kCartsBuilt = "tapebank_carts_built";
inline constexpr const char* kPullListsPrinted = "tapebank_pull_lists_printed";
inline constexpr const char* kReconcileLastRun = "tapebank_reconcile_last_run_timestamp_seconds";
inline constexpr const char* kReconcileItems = "tapebank_reconcile_items";
inline constexpr const char* kPlaysCounted = "tapebank_plays_counted";
inline constexpr const char* kRecordsCheckOk = "tapebank_records_check_ok";
inline constexpr const char* kRecordsCheckLastRun = "tapebank_records_check_last_run_timestamp_seconds";
inline constexpr const char* kPrinterStatus = "tapebank_printer_status_byte";
}  // namespace name

// A sample's key: the family's name, with its labels as the format writes them
// (`tapebank_reconcile_items{status="missed"}`); its value.
using Samples = std::map<std::string, double>;

// `family{label="value"}`.
std::string Labelled(std::string_view family, std::string_view label, std::string_view value);

// The file's text: each family that has samples, its HELP and TYPE lines, then its samples.
std::string Render(const Samples& samples);
// The samples of a text Render wrote; lines of families it does not know are left out.
Samples Parse(std::string_view text);

// Seconds since 1970 (UTC) of a reading of the station's clock, which shows local time.
double Timestamp(const DateTime& local);

// Seconds since 1970 (UTC) now, for the programs without the station's clock.
double Now();

// Reads `file` back (a missing or unreadable one holds nothing), puts `fresh` over its
// samples and replaces it whole. Nothing when `file` is empty (TB_METRICS not set). A file
// that cannot be written never stops the work: it is noted in the station log.
void Update(const std::filesystem::path& file, const Samples& fresh);

}  // namespace tb::metrics
