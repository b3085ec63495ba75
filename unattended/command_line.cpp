/*
 * Turns the program's words into a Command, or throws std::invalid_argument with a message that
 * quotes what was wrong. The first word picks the form: the daily job's options go to Daily, the
 * two single-word options stand alone, and the rest means the menu. Values are checked and
 * converted here, except that NEXT stays a word until the job asks the clock.
 */
#include "unattended/command_line.h"

#include <regex>
#include <stdexcept>

#include "days/day_table.h"
#include "platform/core/ascii_case.h"
#include "standard_options/standard_options.h"

namespace tb::unattended {

namespace {

constexpr int kLongestWaitMinutes = 24 * 60;

// Compares the whole code in upper case, so mon gives MON while MONDAY is refused.
std::string DayOf(const std::string& word) {
  const std::string day = UpperAscii(word);
  if (day == "NEXT") return day;
  for (const Day& known : kDays) {
    if (known.code == day) return day;
  }
  throw std::invalid_argument("--daily takes MON, TUE, WED, THU, FRI, SAT, SUN or next, not \"" +
                              word + "\"");
}

// Whole minutes, or minutes with up to two decimals (0.5 is half a minute).
int WaitSecondsOf(const std::string& text) {
  static const std::regex kMinutes("([0-9]{1,4})(\\.([0-9]{1,2}))?");
  std::smatch parts;
  if (std::regex_match(text, parts, kMinutes)) {
    // The pattern lets through one to four digits, so the number is always within 0 to 9999 and
    // there is a result to dereference.
    const long whole = *options::WholeNumber(parts[1].str(), 0, 9999);
    std::string hundredths = parts[3].str();
    // Padding on the right makes .5 mean 50 hundredths, and a missing fraction 00.
    hundredths.resize(2, '0');
    // Adding 50 before dividing rounds to the nearest second: 0.01 gives (60 + 50) / 100 = 1, but
    // 0.00 gives 0 and is refused below.
    const long seconds = whole * 60 + (*options::WholeNumber(hundredths, 0, 99) * 60 + 50) / 100;
    if (seconds >= 1 && whole <= kLongestWaitMinutes) return static_cast<int>(seconds);
  }
  throw std::invalid_argument("--wait takes minutes, more than 0 and at most " +
                              std::to_string(kLongestWaitMinutes) + ", not \"" + text + "\"");
}

PrinterDown PrinterDownOf(const std::string& text) {
  if (text == "stop") return PrinterDown::Stop;
  if (text == "continue") return PrinterDown::Continue;
  throw std::invalid_argument("--printer-down takes continue or stop, not \"" + text + "\"");
}

Command Daily(const std::vector<std::string>& args) {
  Command command{.kind = Command::Kind::Daily, .daily = {}};
  bool dayGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (word == "--daily") {
      if (dayGiven) throw std::invalid_argument("--daily is given twice");
      // OptionValue has to move i onto the value; otherwise the loop would meet the day again as
      // an unknown word.
      command.daily.day = DayOf(options::OptionValue(args, i));
      dayGiven = true;
    } else if (word == "--wait") {
      command.daily.waitSeconds = WaitSecondsOf(options::OptionValue(args, i));
    } else if (word == "--printer-down") {
      command.daily.printerDown = PrinterDownOf(options::OptionValue(args, i));
    } else {
      throw std::invalid_argument("unknown word \"" + word + "\" with --daily");
    }
  }
  // Reached when the line starts with --wait or --printer-down and no day follows. args[0] exists
  // because ParseCommandLine has already returned for an empty list.
  if (!dayGiven) throw std::invalid_argument(args[0] + " goes with --daily DAY");
  return command;
}

}  // namespace

Command ParseCommandLine(const std::vector<std::string>& args) {
  if (args.empty()) return {};
  const std::string& first = args[0];
  if (first == "--daily" || first == "--wait" || first == "--printer-down") return Daily(args);
  const bool check = first == "--check";
  if (check || first == "--service-failed") {
    if (args.size() > 1) throw std::invalid_argument(first + " takes nothing more");
    return {.kind = check ? Command::Kind::Check : Command::Kind::ServiceFailed,
            .daily = {}};
  }
  // The menu: other words are ignored, as they always were; an option is a mistyped one.
  for (const std::string& word : args) {
    if (word.starts_with("--")) throw std::invalid_argument("unknown option " + word);
  }
  return {};
}

}  // namespace tb::unattended
