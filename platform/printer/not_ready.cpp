/*
 * One listener, shared by the whole process, sits in a function-local static; while it is empty,
 * failed tests go unheard.
 */
#include "platform/printer/not_ready.h"

namespace tb {

namespace {

NotReadyListener& NotReadyHook() {
  static NotReadyListener listener;
  return listener;
}

}  // namespace

void SetNotReadyListener(NotReadyListener listener) { NotReadyHook() = std::move(listener); }

void NoteNotReady(const Printer& printer, std::uint8_t status) {
  if (NotReadyHook()) NotReadyHook()(status, printer.StatusReason());
}

}  // namespace tb
