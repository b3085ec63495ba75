#include <iostream>

#include "platform/core/settings.h"
#include "platform/printer/lpt_printer.h"
#include "reconcile/run_reconcile.h"
#include "standard_options/standard_options.h"

int main(int argc, char** argv) {
  const tb::Settings settings = tb::settings::ReadAtStart("RECONCILE");
  tb::LptPrinter printer(settings.lpt1, settings.lpt1Status, settings.programPath);
  return tb::reconcile::RunReconcile(settings, tb::options::Arguments(argc, argv), printer,
                                     std::cout, std::cerr);
}
