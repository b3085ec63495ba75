#pragma once
// A printer channel that hands its whole job over when it closes, as the printers of pages
// do. It takes bytes until it is closed, is closed once, and one destroyed unclosed (a task
// abandoned by an error) still hands over what was written, as paper would keep it.
#include <string_view>

#include "platform/printer/printer.h"

namespace tb {

class JobChannel : public PrinterChannel {
 public:
  // Raises "lpt1: is closed" (bad file name or number) once the channel is closed.
  void Write(std::string_view bytes) final;
  // Hands the job over, the first time only; raises what handing it over raised.
  void Close() final;

 protected:
  // Called first by the destructor of every channel built on this one, while the channel is
  // still whole. A failure is then only in the printer's record of the job: there is no one
  // to tell.
  void CloseUnclosed() noexcept;

 private:
  virtual void Take(std::string_view bytes) = 0;
  virtual void HandOver() = 0;

  bool closed_ = false;
};

}  // namespace tb
