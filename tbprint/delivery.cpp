#include "tbprint/delivery.h"

#include <iterator>
#include <memory>
#include <ostream>
#include <istream>

#include "page_printer/page_printer.h"
#include "platform/core/error.h"

namespace tb::tbprint {

int Deliver(const std::string& program, const std::string& target, std::istream& in, std::ostream& out) {
  const std::unique_ptr<PagePrinter> printer = MakePagePrinter(target, program);
  int status = 0;
  try {
    printer->Print(std::string(std::istreambuf_iterator<char>(in), {}));
    out << printer->LastJob().destination << "\n";
  } catch (const Error& e) {
    out << e.detail() << "\n";
    status = e.number();
  } catch (const std::exception& e) {
    out << e.what() << "\n";
    status = err::DeviceFault;
  }
  out.flush();
  return status;
}

int ShowStatus(const std::string& target, std::ostream& out) {
  out << static_cast<int>(MakePagePrinter(target, "tbprint")->Status()) << "\n" << std::flush;
  return 0;
}

}  // namespace tb::tbprint
