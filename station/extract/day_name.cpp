/*
 * Lets a command line through only if it holds one argument free of path, extension and control
 * characters.
 */
#include "station/extract/day_name.h"

#include <stdexcept>

namespace tb::station {

bool IsPlainDayName(std::string_view day) {
  if (day.empty()) return false;
  for (char c : day) {
    // The cast keeps bytes above 127 from counting as control characters where char is signed.
    if (c == '/' || c == '\\' || c == '.' || c == ':' || static_cast<unsigned char>(c) < 32) {
      return false;
    }
  }
  return true;
}

std::string DayCommandLine(const std::vector<std::string>& args) {
  if (args.size() != 1 || !IsPlainDayName(args[0])) {
    throw std::invalid_argument("one day, such as MON");
  }
  return args[0];
}

}  // namespace tb::station
