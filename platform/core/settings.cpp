/*
 * Reads the station's settings through an environment function, so the same code serves any source
 * of variables. Get replaces unset and empty values by defaults, DecimalIn holds numbers to the
 * range of their NumericSetting, and relative paths are laid in the station directory. ReadAtStart
 * looks for a problem first and exits on one; Read called by itself throws instead.
 */
#include "platform/core/settings.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace tb::settings {

namespace {

// Callers that must tell "not given" from a value pass an empty fallback and test for it. The
// fallback must not be null, as it becomes a std::string.
std::string Get(const Environment& environment, const char* name, const char* fallback) {
  std::optional<std::string> value = environment(name);
  return (value && !value->empty()) ? *value : std::string(fallback);
}

struct NumericSetting {
  const char* name;
  unsigned min;
  unsigned max;
  unsigned fallback;
};

constexpr NumericSetting kLpt1Status{"TB_LPT1_STATUS", 0, 255, 223};
constexpr NumericSetting kRecordsWait{"TB_RECORDS_WAIT", 0, 3600, 30};
constexpr NumericSetting kKeepDays{"TB_KEEP_DAYS", 1, 36500, 730};
constexpr NumericSetting kWearLimit{"TB_WEAR_LIMIT", 1, 32767, 500};
// NumericSettingProblem checks in this order and reports the first failure. A new numeric setting
// belongs here too: otherwise ReadAtStart would miss a bad value and Read would throw out of it.
constexpr std::array kNumericSettings{kLpt1Status, kRecordsWait, kKeepDays, kWearLimit};

// The scan for other characters is needed because from_chars stops at the first one and would read
// "30s" as 30. Leading zeros pass, so "007" is 7.
std::optional<unsigned> DecimalIn(std::string_view text, const NumericSetting& setting) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  unsigned value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number too large for unsigned comes back as an error, not as a wrapped value, and is refused
  // like one out of range.
  if (error != std::errc{} || value < setting.min || value > setting.max) return std::nullopt;
  return value;
}

// The value as it can be shown on one line: control and non-ASCII bytes as \xNN, a long
// value cut.
std::string Shown(std::string_view value) {
  constexpr std::size_t kShownChars = 40;
  std::string shown;
  // The limit counts bytes of the value, not of the output: 40 control bytes show as 160
  // characters. Quotes and backslashes are escaped as well, so they can't be confused with the
  // quotes around the value or with an escape; a tab shows as \x09.
  for (char c : value.substr(0, kShownChars)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
      shown += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    }
  }
  if (value.size() > kShownChars) shown += "...";
  return shown;
}

std::string ProblemWith(const NumericSetting& setting, std::string_view text) {
  return std::string(setting.name) + "=\"" + Shown(text) + "\" is not a decimal number from " +
         std::to_string(setting.min) + " to " + std::to_string(setting.max);
}

std::optional<std::string> Problem(const Environment& environment, const NumericSetting& setting) {
  const std::string text = Get(environment, setting.name, "");
  if (text.empty() || DecimalIn(text, setting)) return std::nullopt;
  return ProblemWith(setting, text);
}

// TB_COLOURS: one of its two words (an empty value counts as not set).
std::optional<std::string> ColoursProblem(const Environment& environment) {
  const std::string text = Get(environment, "TB_COLOURS", "");
  if (text.empty() || text == "pc" || text == "terminal") return std::nullopt;
  return "TB_COLOURS=\"" + Shown(text) + "\" is neither \"pc\" nor \"terminal\"";
}

// Judges with the same DecimalIn and words as Problem, so a value that passed the check does not
// throw here. The fallback is returned without a range check.
unsigned Numeric(const Environment& environment, const NumericSetting& setting) {
  const std::string text = Get(environment, setting.name, "");
  if (text.empty()) return setting.fallback;
  if (std::optional<unsigned> value = DecimalIn(text, setting)) return *value;
  throw std::runtime_error(ProblemWith(setting, text));
}

// TB_LPT1 in the station directory: a file, a device or a PDF folder; a command or a CUPS
// queue names no path.
std::string PrinterInStation(const std::filesystem::path& station, const std::string& value) {
  constexpr std::string_view kPdf = "pdf:";
  if (value.starts_with('|') || value.starts_with("cups:")) return value;
  if (value.starts_with(kPdf)) {
    // A bare "pdf:" stays bare; joining an empty path would turn it into the station directory
    // itself.
    if (value.size() == kPdf.size()) return value;
    return std::string(kPdf) + dos::InStation(station, value.substr(kPdf.size())).string();
  }
  return dos::InStation(station, value).string();
}

// A descriptor's number beyond the standard three; none for anything else. Only tbutil sets
// it, for the tbcmd it starts, so a value that does not hold only loses that report.
std::optional<int> Descriptor(std::string_view text) {
  // Only the range counts here; DecimalIn reads neither the name nor the fallback.
  constexpr NumericSetting kDescriptor{"", 3, 1 << 20, 0};
  if (std::optional<unsigned> fd = DecimalIn(text, kDescriptor)) return static_cast<int>(*fd);
  return std::nullopt;
}

// The process's own environment, which only ReadAtStart reads.
std::optional<std::string> ProcessEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (!value) return std::nullopt;
  return std::string(value);
}

}  // namespace

// Works on the text of the paths, without resolving symbolic links. For station /srv/tb,
// /srv/tb/ASRUN/a becomes ASRUN/a, while /srv/other would come out as ../other and so is returned
// whole.
std::string StationName(const std::filesystem::path& station, const std::filesystem::path& path) {
  if (station == "." || !path.is_absolute()) return path.string();
  const std::filesystem::path within = path.lexically_relative(station);
  // An empty result means the two paths can't be related, as with a relative station; testing it
  // first also keeps begin() from being dereferenced on an empty path.
  if (within.empty() || *within.begin() == "..") return path.string();
  return within.string();
}

std::optional<std::string> NumericSettingProblem(const Environment& environment) {
  for (const NumericSetting& setting : kNumericSettings) {
    if (std::optional<std::string> problem = Problem(environment, setting)) return problem;
  }
  return std::nullopt;
}

std::optional<std::string> SettingProblem(const Environment& environment) {
  if (std::optional<std::string> problem = NumericSettingProblem(environment)) return problem;
  return ColoursProblem(environment);
}

Settings Read(const Environment& environment, const std::filesystem::path& station) {
  // Checked up front because the colours are later taken with Get alone, which would let any word
  // through. Numbers are checked as Numeric reads them.
  if (std::optional<std::string> problem = ColoursProblem(environment)) {
    throw std::runtime_error(*problem);
  }
  auto path = [&](const char* name, const char* fallback) {
    return dos::InStation(station, Get(environment, name, fallback));
  };
  Settings s;
  s.drives = {station, path("TB_DRIVE_B", "drive-b")};
  s.com1 = path("TB_COM1", "/dev/ttyS0").string();
  s.lpt1 = PrinterInStation(station, Get(environment, "TB_LPT1", "LPT1.PRN"));
  // The setting's upper bound of 255 makes the narrowing lossless.
  s.lpt1Status = static_cast<std::uint8_t>(Numeric(environment, kLpt1Status));
  s.recordsWait = Numeric(environment, kRecordsWait);
  s.passwordFile = path("TB_PASSWORD_FILE", "TBUTIL.PWD");
  s.archive = path("TB_ARCHIVE", "ASRUN");
  s.history = path("TB_HISTORY", "HISTORY");
  s.log = path("TB_LOG", "TBUTIL.LOG");
  s.keepDays = static_cast<int>(Numeric(environment, kKeepDays));
  s.alert = Get(environment, "TB_ALERT", "");
  // An empty value must skip InStation, which would make it the station directory and so no longer
  // the empty path that stands for no metrics.
  if (const std::string metrics = Get(environment, "TB_METRICS", ""); !metrics.empty()) {
    s.metrics = dos::InStation(station, metrics);
  }
  s.wearLimit = static_cast<int>(Numeric(environment, kWearLimit));
  s.terminal.colours = Get(environment, "TB_COLOURS", "pc");
  s.terminal.type = Get(environment, "TERM", "");
  s.terminal.colorterm = Get(environment, "COLORTERM", "");
  // A terminal of another family inside an xterm (screen, tmux) keeps its own entry's word.
  s.terminal.xterm =
      environment("XTERM_VERSION").has_value() && s.terminal.type.starts_with("xterm");
  // Asks the environment directly instead of using Get, since here a variable set to nothing still
  // counts as set.
  s.terminal.screenOwned = environment(kScreenOwned).has_value();
  s.programPath = Get(environment, "PATH", "");
  s.scriptReport = Descriptor(Get(environment, kScriptReport, ""));
  return s;
}

Settings ReadAtStart(std::string_view programName) {
  // Run before Read, so that a bad setting ends in one line and status 2 rather than in an
  // exception.
  if (const std::optional<std::string> problem = SettingProblem(ProcessEnvironment)) {
    // A string_view need not end in a zero byte, so its length is passed to the format.
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(programName.size()), programName.data(),
                 problem->c_str());
    std::exit(2);
  }
  // With "." relative paths stay relative, so a later change of the current directory would change
  // what they name.
  return Read(ProcessEnvironment, ".");
}

}  // namespace tb::settings
