#pragma once
// TB_LPT1 "cups:QUEUE" ("cups:" for the default destination): each print job submitted as a
// PDF through libcups to the scheduler that CUPS_SERVER, the user's or the system's client
// settings name, with the job named after the program and what it printed.
#include <optional>
#include <string>

#include "page_printer/page_printer.h"

namespace tb {

// The port status bytes a queue's state reads as.
namespace queue_status {
inline constexpr std::uint8_t kPaperOut = 0xF7;  // paper out, with an error (media-empty)
inline constexpr std::uint8_t kFault = 0xD7;     // an error (a door open, a jam, no toner)
inline constexpr std::uint8_t kOffline = 0xC7;   // not selected (offline, stopped, rejecting)
inline constexpr std::uint8_t kNoPrinter = 0xFF; // as a port with nothing attached
}  // namespace queue_status

class CupsQueue : public PageDestination {
 public:
  explicit CupsQueue(std::string queue);
  // Accepting and idle or printing reads ready (223); stopped, rejecting jobs or a reason such
  // as media-empty, offline or door-open the matching not-ready byte; a queue that does not
  // exist or a scheduler that does not answer 255.
  std::uint8_t Status() override;
  // Raises 25 when the submission fails.
  std::string Deliver(const PrintJob& job) override;

 private:
  // The queue's name: the one given, or the default destination's.
  std::optional<std::string> Name() const;
  std::string queue_;
};

}  // namespace tb
