#pragma once
// The printer readiness tests that fail, and why: told to whoever keeps a record (the station
// log), so that the reason a not-ready window hides is written down every time.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/printer/printer.h"

namespace tb {

// Hears each failed readiness test: the status byte read and the printer's reason for it.
using NotReadyListener = std::function<void(std::uint8_t status, const std::string& reason)>;
// None at first.
void SetNotReadyListener(NotReadyListener listener);

// A readiness test found `status` not ready: the listener hears it with the printer's reason.
void NoteNotReady(const Printer& printer, std::uint8_t status);

}  // namespace tb
