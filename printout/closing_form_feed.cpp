/*
 * Ends a printing task by sending one last page through a channel opened and closed here.
 */
#include "printout/closing_form_feed.h"

#include <string>

namespace tb {

void SendClosingFormFeed(Printer& printer) {
  std::unique_ptr<PrinterChannel> channel = printer.Open();
  channel->Write(std::string(kFormFeed) + kLineEnd);
  channel->Close();
}

}  // namespace tb
