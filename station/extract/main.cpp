// EXTRACT <day>: makes EXT-<day>.DAT from LOG-<day>.DAT in the current directory.
#include <iostream>

#include "platform/error.h"
#include "platform/settings.h"
#include "station/extract/day_name.h"
#include "station/extract/extract.h"

int main(int argc, char** argv) {
  tb::settings::CheckAtStart("EXTRACT");
  if (argc != 2 || !tb::station::IsPlainDayName(argv[1])) {
    std::cout << "usage: EXTRACT <day>   (makes EXT-<day>.DAT from LOG-<day>.DAT)\r\n";
    return 2;
  }
  std::string day = argv[1];
  try {
    tb::station::ExtractDay(day);
  } catch (const tb::Error& e) {
    std::cout << "EXTRACT: " << e.what() << "\r\n";
    return e.number();
  }
  return 0;
}
