#include <iostream>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/settings.h"
#include "station/tapebank_sim/run_machine.h"

int main(int argc, char** argv) {
  const tb::Settings settings = tb::settings::ReadAtStart("tapebank-sim");
  tb::SystemClock clock;
  return tb::tapebank::RunMachine(std::vector<std::string>(argv + 1, argv + argc), clock,
                                  settings.drives, std::cout, std::cerr);
}
