/*
 * Reads the printer's status and, while it is not ready, asks the operator on row 25 to try again
 * or give up. Each Enter leads back to a fresh status read, and Esc ends the wait with the skip
 * message.
 */
#include "pickprt/printer_wait.h"

#include "platform/printer/not_ready.h"

namespace tb::pickprt {

namespace {

constexpr int kPromptRow = 25;

bool PrinterReady(Printer& printer) {
  const std::uint8_t status = printer.Status();
  if (BiosPrinterStatus(status) == kBiosPrinterReady) return true;
  // Passes on the raw status byte, not the BIOS form compared above.
  NoteNotReady(printer, status);
  return false;
}

// True for CR, false for Esc; other keys are ignored.
bool OperatorSaysReady(Keyboard& keyboard) {
  for (;;) {
    try {
      const Key key = keyboard.Wait();
      if (key == keys::Enter) return true;
      if (key == keys::Esc) return false;
    } catch (const InputEnded&) {
      // The end of input counts as Esc; to go on waiting would loop without a key ever coming.
      return false;
    }
  }
}

// Clears to the end of the line first, so a shorter text leaves nothing of a longer one behind.
common::ScreenSpan WriteOnPromptRow(Console& console, int col, std::string_view text) {
  console.Locate(kPromptRow, col);
  console.ClearToEndOfLine();
  console.Print(text);
  return {kPromptRow, col, static_cast<int>(text.size())};
}

}  // namespace

std::optional<common::ScreenSpan> WaitForPrinter(Printer& printer, Console& console,
                                                 Keyboard& keyboard) {
  bool prompted = false;
  while (!PrinterReady(printer)) {
    prompted = true;
    WriteOnPromptRow(console, 2, "Printer problem!  Press <CR> when ready or <Esc> to abort.\a");
    console.Flush();
    if (!OperatorSaysReady(keyboard)) {
      return WriteOnPromptRow(console, 2, "Pull list print program skipped at your request.");
    }
  }
  // Clears the whole row from column 1, but only if a prompt was put there.
  if (prompted) WriteOnPromptRow(console, 1, "");
  return std::nullopt;
}

}  // namespace tb::pickprt
