#include <iostream>
#include <string>
#include <vector>

#include "asruncsv/run_asruncsv.h"

int main(int argc, char** argv) {
  return tb::asruncsv::RunAsRunCsv(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc),
                                   std::cout, std::cerr);
}
