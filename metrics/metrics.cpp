/*
 * Keeps a text file of named samples up to date by reading it, merging and replacing it. Update
 * parses the old text into a map, lays the fresh samples over it and renders the whole map again.
 * One table of families drives both directions: Parse drops keys whose family is not in it, and
 * Render writes the families in its order.
 */
#include "metrics/metrics.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "platform/core/error.h"
#include "platform/files/bounded_read.h"
#include "platform/files/file_replacement.h"
#include "station_log/station_log.h"

namespace tb::metrics {

namespace {

struct Family {
  const char* name;
  const char* help;
};

// A family missing from this table is neither written by Render nor kept by Parse, so a new name
// needs an entry here too.
constexpr std::array kFamilies{
    Family{name::kDailyLastRun, "When the last daily job ended, in seconds since 1970."},
    Family{name::kDailyLastStatus,
           "Exit status of the last daily job: 0 done, else its error number, or 128 plus the "
           "signal that ended it."},
    Family{name::kDailyLastSuccess,
           "When the last daily job that succeeded ended, in seconds since 1970."},
    Family{name::kLogLines, "Lines of the program log the last daily job received from Traffic."},
    Family{name::kListsBuilt, "Playlists the last daily job built."},
    Family{name::kCartsBuilt, "Cart records in the playlists the last daily job built."},
    Family{name::kPullListsPrinted, "Pull lists the last daily job printed."},
    Family{name::kReconcileLastRun, "When the last reconciliation ran, in seconds since 1970."},
    Family{name::kReconcileItems, "Items of the last reconciliation, by status."},
    Family{name::kPlaysCounted, "Plays counted in cassette.rpt, every cassette together."},
    Family{name::kRecordsCheckOk,
           "1 when the last records check found the records whole, 0 when it did not."},
    Family{name::kRecordsCheckLastRun, "When the last records check ran, in seconds since 1970."},
    Family{name::kPrinterStatus,
           "The printer's status byte when it was last read (223 is a ready printer)."},
};

constexpr std::uintmax_t kLongestFile = 1 << 20;

// Without a brace find gives npos, and substr then returns the whole key.
std::string_view FamilyOf(std::string_view key) { return key.substr(0, key.find('{')); }

const Family* Known(std::string_view family) {
  for (const Family& f : kFamilies) {
    if (family == f.name) return &f;
  }
  return nullptr;
}

// Whole values below 1e15 in size print as plain integers, so a timestamp shows no exponent. The
// rest get 17 significant digits, enough for a finite double to read back unchanged.
std::string Number(double value) {
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
    return std::to_string(static_cast<long long>(value));
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

}  // namespace

std::string Labelled(std::string_view family, std::string_view label, std::string_view value) {
  return std::string(family) + "{" + std::string(label) + "=\"" + std::string(value) + "\"}";
}

std::string Render(const Samples& samples) {
  std::string text;
  for (const Family& f : kFamilies) {
    // The heading waits for the first sample, so a family without samples leaves no lines at all.
    bool headed = false;
    for (const auto& [key, value] : samples) {
      if (FamilyOf(key) != f.name) continue;
      if (!headed) {
        text += "# HELP " + std::string(f.name) + " " + f.help + "\n";
        text += "# TYPE " + std::string(f.name) + " gauge\n";
        headed = true;
      }
      text += key + " " + Number(value) + "\n";
    }
  }
  return text;
}

Samples Parse(std::string_view text) {
  Samples samples;
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    // Splits at the last blank, since a label value inside the key may hold blanks itself.
    const std::size_t blank = line.rfind(' ');
    if (blank == std::string::npos) continue;
    const std::string key = line.substr(0, blank);
    if (!Known(FamilyOf(key))) continue;
    try {
      std::size_t used = 0;
      const double value = std::stod(line.substr(blank + 1), &used);
      // stod accepts a number with other text after it; comparing the characters used with the
      // length rejects a value such as "12x".
      if (used == line.size() - blank - 1) samples[key] = value;
    } catch (const std::exception&) {
      // A sample that is no number is left out; the next write puts the file right.
    }
  }
  return samples;
}

// The reading is first counted as if it were UTC, then the zone's offset is taken off: with an
// offset of 3600, a shown 7200 becomes 3600.
double Timestamp(const DateTime& local) {
  const long long shown = SecondsOf(local);
  return static_cast<double>(shown - UtcOffset(static_cast<std::time_t>(shown)));
}

double Now() {
  using namespace std::chrono;
  return static_cast<double>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

void Update(const std::filesystem::path& file, const Samples& fresh) {
  if (file.empty()) return;
  Samples samples;
  try {
    samples = Parse(ReadRegularFile(file, kLongestFile, Device::File, file.string()));
  } catch (const Error&) {
    // None yet, or one that cannot be read: the new file starts afresh.
  }
  // Samples under other keys keep their old values, including those of the same family with
  // another label.
  for (const auto& [key, value] : fresh) samples[key] = value;
  try {
    ReplaceFile(file, Render(samples), Device::File, file.string(), 0644);
  } catch (const Error& e) {
    // The error ends here, so the caller goes on with its work.
    station_log::MetricsNotWritten(e.what());
  }
}

}  // namespace tb::metrics
