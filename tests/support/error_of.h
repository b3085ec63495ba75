#pragma once
// Small helpers of the device tests.
#include <functional>
#include <string>

#include "platform/core/error.h"
#include "platform/printer/printer.h"

namespace tb::testing {

// The PC error number the action raises; 0 when it raises none.
inline int ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Error& e) {
    return e.number();
  }
  return 0;
}

// One print job: a channel opened, the bytes written, the channel closed.
inline void Print(Printer& printer, const std::string& bytes) {
  auto channel = printer.Open();
  channel->Write(bytes);
  channel->Close();
}

}  // namespace tb::testing
