/*
 * Reads each setting from the environment at every call, with a default for one that is unset or
 * empty. Text settings are returned as they stand, while a numeric one passes through DecimalIn,
 * which both the start check and the getter use, so the two agree on what holds. CheckAtStart
 * reports the first problem and exits; a getter called without it throws the same text for a bad
 * number, but returns a bad TB_COLOURS unchanged.
 */
#include "platform/settings.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace tb::settings {

namespace {

std::string Get(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return (value && *value) ? std::string(value) : std::string(fallback);
}

struct NumericSetting {
  const char* name;
  unsigned min;
  unsigned max;
  unsigned fallback;
};

constexpr NumericSetting kLpt1Status{"TB_LPT1_STATUS", 0, 255, 223};
// NumericSettingProblem checks just the settings listed here, in this order.
constexpr std::array kNumericSettings{kLpt1Status};

std::optional<unsigned> DecimalIn(std::string_view text, const NumericSetting& setting) {
  // from_chars stops quietly at the first character that is no digit, so without this test "12x"
  // would pass as 12.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  unsigned value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number too large for unsigned comes back as an error instead of wrapping. Leading zeros are
  // accepted: "007" is 7.
  if (error != std::errc{} || value < setting.min || value > setting.max) return std::nullopt;
  return value;
}

// The value as it can be shown on one line: control and non-ASCII bytes as \xNN, a long
// value cut.
std::string Shown(std::string_view value) {
  constexpr std::size_t kShownChars = 40;
  std::string shown;
  for (char c : value.substr(0, kShownChars)) {
    // Where char is signed, byte 0xE9 would be negative and print as \xFFFFFFE9.
    const auto byte = static_cast<unsigned char>(c);
    // The quote and the backslash are escaped too, so the closing quote and the \xNN forms in the
    // message stay unambiguous.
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

std::optional<std::string> Problem(const NumericSetting& setting) {
  const std::string text = Get(setting.name, "");
  if (text.empty() || DecimalIn(text, setting)) return std::nullopt;
  return ProblemWith(setting, text);
}

// TB_COLOURS: one of its two words (an empty value counts as not set).
std::optional<std::string> ColoursProblem() {
  const std::string text = Get("TB_COLOURS", "");
  if (text.empty() || text == "pc" || text == "terminal") return std::nullopt;
  return "TB_COLOURS=\"" + Shown(text) + "\" is neither \"pc\" nor \"terminal\"";
}

unsigned Numeric(const NumericSetting& setting) {
  const std::string text = Get(setting.name, "");
  if (text.empty()) return setting.fallback;
  if (std::optional<unsigned> value = DecimalIn(text, setting)) return *value;
  throw std::runtime_error(ProblemWith(setting, text));
}

}  // namespace

std::string Com1() { return Get("TB_COM1", "/dev/ttyS0"); }
std::string Lpt1() { return Get("TB_LPT1", "LPT1.PRN"); }
// The setting's upper limit of 255 keeps the cast from losing bits.
std::uint8_t Lpt1Status() { return static_cast<std::uint8_t>(Numeric(kLpt1Status)); }
std::string DriveB() { return Get("TB_DRIVE_B", "drive-b"); }
std::string PasswordFile() { return Get("TB_PASSWORD_FILE", "TBUTIL.PWD"); }
std::string Archive() { return Get("TB_ARCHIVE", "ASRUN"); }
std::string LogFile() { return Get("TB_LOG", "TBUTIL.LOG"); }
std::string Colours() { return Get("TB_COLOURS", "pc"); }

std::optional<std::string> NumericSettingProblem() {
  for (const NumericSetting& setting : kNumericSettings) {
    if (std::optional<std::string> problem = Problem(setting)) return problem;
  }
  return std::nullopt;
}

std::optional<std::string> SettingProblem() {
  if (std::optional<std::string> problem = NumericSettingProblem()) return problem;
  return ColoursProblem();
}

void CheckAtStart(std::string_view programName) {
  const std::optional<std::string> problem = SettingProblem();
  if (!problem) return;
  // A string_view need not end in a null byte, so its length is passed as the precision, which
  // printf takes as an int.
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(programName.size()), programName.data(),
               problem->c_str());
  std::exit(2);
}

}  // namespace tb::settings
