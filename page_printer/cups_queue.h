#pragma once
// TB_LPT1 "cups:QUEUE" ("cups:" for the default destination): each print job submitted as a
// PDF through libcups to the scheduler that CUPS_SERVER, the user's or the system's client
// settings name, with the job named after the program and what it printed.
#include <chrono>
#include <memory>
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

// A scheduler that accepts and never answers is given up on: a status read after this long
// (it reads 255 then), a job after this long without an answer to one of its requests.
inline constexpr std::chrono::milliseconds kStatusLimit{3000};
inline constexpr std::chrono::milliseconds kJobLimit{20000};

class CupsQueue : public PageDestination {
 public:
  explicit CupsQueue(std::string queue, std::chrono::milliseconds jobLimit = kJobLimit);
  ~CupsQueue() override;
  // Accepting and idle or printing reads ready (223); stopped, rejecting jobs or a reason such
  // as media-empty, offline or door-open the matching not-ready byte; a queue that does not
  // exist or a scheduler that does not answer within kStatusLimit 255.
  std::uint8_t Status() override;
  // The queue's state and reasons ("cups:office is stopped; reasons: paused"), or why it
  // could not be asked.
  std::string StatusReason() const override { return reason_; }
  // Raises 25 when the submission fails, saying why (a scheduler that did not answer).
  std::string Deliver(const PrintJob& job) override;

 private:
  class Scheduler;
  // The queue's name: the one given, or the default destination's.
  std::optional<std::string> Name(const Scheduler& scheduler) const;
  std::string queue_;
  std::chrono::milliseconds jobLimit_;
  std::string reason_;
};

}  // namespace tb
