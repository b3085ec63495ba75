#pragma once
#include <optional>
#include <string_view>

#include "platform/serial/serial.h"
#include "task_kit/app.h"

namespace tb {

// The line from Traffic: COM1, 9600 bit/s, 8 data bits, no parity, XON/XOFF.
inline constexpr SerialSettings kTrafficLine{.port = 1,
                                             .irq = 0,
                                             .dataBits = 8,
                                             .parity = Parity::None,
                                             .speed = 9600,
                                             .flowControl = FlowControl::XonXoff};

// How long a reception may take to its end of log; no limit unless set (the operator is there
// to abort). Past it the reception fails with 57, the partial log discarded.
struct ReceptionLimit {
  std::optional<int> seconds;
};

// Receives the day's program log from Traffic over COM1 into LOG-<day>.DAT, until the line
// with "END OF LOG" at columns 103 to 112. Returns the upload-aborted flag: true when the
// operator aborted with Alt+Q, or the keyboard's input ended (the partial file is deleted).
// COM1 is closed on every return and before any file error goes on. A line that ends before
// the end of the log (Traffic's side closed, the device gone) raises 57; a signal noted
// meanwhile (DeferredSignals) raises Interrupted. Either way the partial log never takes the
// file's name.
bool ReceiveProgramLog(App& app, std::string_view dayCode, const ReceptionLimit& limit = {});

}  // namespace tb
