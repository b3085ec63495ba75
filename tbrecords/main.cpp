// tbrecords: the engineers' check of cassette.rpt, the as-run archive and its ledger.
#include <iostream>

#include "platform/core/settings.h"
#include "standard_options/standard_options.h"
#include "tbrecords/run_tbrecords.h"

int main(int argc, char** argv) {
  const tb::Settings settings = tb::settings::ReadAtStart("tbrecords");
  return tb::records_tool::RunTbrecords(settings, tb::options::Arguments(argc, argv), std::cin,
                                        std::cout, std::cerr);
}
