// tbprint: the printer stream as PDF, PNG pages or a text preview.
#include <iostream>
#include <string>
#include <vector>

#include "platform/core/settings.h"
#include "tbprint/tbprint.h"

int main(int argc, char** argv) {
  tb::settings::ReadAtStart("tbprint");
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return tb::tbprint::Run(args, std::cin, std::cout, std::cerr);
}
