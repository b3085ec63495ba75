/*
 * Passes written bytes to Take until closing calls HandOver, once.
 */
#include "platform/printer/job_channel.h"

#include <exception>

#include "platform/core/error.h"

namespace tb {

void JobChannel::Write(std::string_view bytes) {
  if (closed_) throw Error(err::BadFileNameOrNumber, "lpt1: is closed");
  Take(bytes);
}

void JobChannel::Close() {
  if (closed_) return;
  // Set first, so a HandOver that throws is not run again by CloseUnclosed.
  closed_ = true;
  HandOver();
}

void JobChannel::CloseUnclosed() noexcept {
  try {
    Close();
  } catch (const std::exception&) {
  }
}

}  // namespace tb
