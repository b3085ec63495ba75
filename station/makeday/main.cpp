// MAKEDAY <day>: builds the day's playlists and prints their pull lists.
#include <iostream>

#include "platform/settings.h"
#include "station/extract/day_name.h"
#include "station/makeday/makeday.h"

int main(int argc, char** argv) {
  tb::settings::CheckAtStart("MAKEDAY");
  if (argc != 2 || !tb::station::IsPlainDayName(argv[1])) {
    std::cout << "usage: MAKEDAY <day>   (builds ?-<day>.LST and prints their pull lists)\r\n";
    return 2;
  }
  tb::station::SearchPathStarter programs;
  return tb::station::MakeDay(argv[1], programs, std::cout);
}
