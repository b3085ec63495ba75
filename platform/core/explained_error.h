#pragma once
// A failure that the error table has no words for (records in use, a record file that is no
// file, counts gone missing): its window says what happened and what to do, in words of its
// own, and a tool says the same on standard error.
#include <string>

#include "platform/core/error.h"

namespace tb {

class ExplainedError : public Error {
 public:
  // `what` is the window's first line without its "!" ("cassette.bak is a FIFO, not a
  // file"); `advice` its second line before "Press ESCape." ("Nothing was changed. Inform
  // Engineering.").
  ExplainedError(int number, std::string what, std::string advice)
      : Error(number, what + ": " + advice), what_(std::move(what)), advice_(std::move(advice)) {}
  const std::string& text() const { return what_; }
  const std::string& advice() const { return advice_; }

 private:
  std::string what_;
  std::string advice_;
};

}  // namespace tb
