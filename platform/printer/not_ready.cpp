#include "platform/printer/not_ready.h"

namespace tb {

namespace {

NotReadyListener& Listener() {
  static NotReadyListener listener;
  return listener;
}

}  // namespace

void SetNotReadyListener(NotReadyListener listener) { Listener() = std::move(listener); }

void NoteNotReady(const Printer& printer, std::uint8_t status) {
  if (Listener()) Listener()(status, printer.StatusReason());
}

}  // namespace tb
