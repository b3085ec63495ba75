#include <iostream>
#include <string>
#include <vector>

#include "platform/lpt_printer.h"
#include "reconcile/run_reconcile.h"

int main(int argc, char** argv) {
  tb::LptPrinter printer;
  return tb::reconcile::RunReconcile(
      std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc), printer, std::cout,
      std::cerr);
}
