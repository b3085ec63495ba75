#include <iostream>

#include "asruncsv/run_asruncsv.h"
#include "platform/core/settings.h"
#include "standard_options/standard_options.h"

int main(int argc, char** argv) {
  const tb::Settings settings = tb::settings::ReadAtStart("ASRUNCSV");
  return tb::asruncsv::RunAsRunCsv(settings.drives, tb::options::Arguments(argc, argv), std::cout,
                                   std::cerr);
}
