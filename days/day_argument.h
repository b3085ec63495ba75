#pragma once
// The day on the command line of the station's own tools (tapebank-sim, RECONCILE): it names
// files such as ?-<day>.LST, so it is only ever letters, digits, '-' or '_', 1 to 8 of them:
// never a path, a wildcard, a drive or an extension.
#include <string>
#include <string_view>

namespace tb::common {

bool IsDayArgument(std::string_view day);

// For the parsers of those command lines: a word that is none of the program's options. One
// starting with '-' is an option it does not know; any other is the day, upper-cased into
// `day`, unless `day` holds one already or the word cannot name one. Throws
// std::invalid_argument with the message for the operator.
void TakeDayArgument(const std::string& word, std::string& day);

// Throws std::invalid_argument "which day? (such as MON)" while no day has been taken.
void RequireDayArgument(const std::string& day);

}  // namespace tb::common
