/*
 * Draws a print job from a stream on a page printer, or asks that printer for its status. Deliver
 * turns an error of the job into one line on `out` and a number to return.
 */
#include "tbprint/delivery.h"

#include <memory>
#include <ostream>
#include <istream>

#include "page_printer/page_printer.h"
#include "platform/core/error.h"
#include "tbprint/input.h"

namespace tb::tbprint {

int Deliver(const std::string& program, const std::string& target, std::istream& in, std::ostream& out) {
  const std::unique_ptr<PagePrinter> printer = MakePagePrinter(target, program);
  int status = 0;
  try {
    PageJob job(*printer);
    ReadStream("-", in, [&](std::string_view piece) { job.Feed(piece); });
    // The job must be ended before LastJob is asked where it went.
    job.End();
    out << printer->LastJob().destination << "\n";
  } catch (const Error& e) {
    out << e.detail() << "\n";
    status = e.number();
  } catch (const std::exception& e) {
    out << e.what() << "\n";
    // An exception that is no Error carries no PC number, so it counts as a device fault.
    status = err::DeviceFault;
  }
  out.flush();
  return status;
}

int ShowStatus(const std::string& target, std::ostream& out, std::ostream& err) {
  const std::unique_ptr<PagePrinter> printer = MakePagePrinter(target, "tbprint");
  out << static_cast<int>(printer->Status()) << "\n" << std::flush;
  if (const std::string reason = printer->StatusReason(); !reason.empty()) err << reason << "\n" << std::flush;
  return 0;
}

}  // namespace tb::tbprint
