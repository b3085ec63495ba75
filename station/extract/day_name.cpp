#include "station/extract/day_name.h"

namespace tb::station {

bool IsPlainDayName(std::string_view day) {
  if (day.empty()) return false;
  for (char c : day) {
    if (c == '/' || c == '\\' || c == '.' || c == ':' || static_cast<unsigned char>(c) < 32) {
      return false;
    }
  }
  return true;
}

}  // namespace tb::station
