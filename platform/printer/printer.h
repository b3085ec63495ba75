#pragma once
// The parallel printer LPT1.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tb {

// One opened "lpt1:" channel; every byte written reaches the printer unchanged.
class PrinterChannel {
 public:
  virtual ~PrinterChannel() = default;
  // Raises the printer's error number (27 out of paper, 25 device fault, ...) on failure.
  virtual void Write(std::string_view bytes) = 0;
  virtual void Close() = 0;
  // What the printer said about the job (a print command's standard error), a line each;
  // complete once the channel is closed.
  virtual std::vector<std::string> Messages() const { return {}; }
};

class Printer {
 public:
  virtual ~Printer() = default;
  // OPEN "lpt1:" FOR OUTPUT. Raises 68 when the printer cannot be reached.
  virtual std::unique_ptr<PrinterChannel> Open() = 0;
  // The parallel port status register byte; 223 (DFh) is a ready printer.
  virtual std::uint8_t Status() = 0;
  // Why the last status read was not ready, in a few words for the station log (a pdf:
  // folder that does not exist, a queue's state and reasons, the device's error); empty when
  // it was ready or there is nothing to say.
  virtual std::string StatusReason() const { return {}; }
};

// How printed text ends its lines and its pages, whichever program prints it.
inline constexpr const char* kLineEnd = "\r\n";
inline constexpr const char* kFormFeed = "\f";

inline constexpr std::uint8_t kPrinterReady = 223;
// What the BIOS printer service reports for a port status byte; 90h is ready.
inline std::uint8_t BiosPrinterStatus(std::uint8_t portStatus) {
  return static_cast<std::uint8_t>((portStatus & 0xF8) ^ 0x48);
}
inline constexpr std::uint8_t kBiosPrinterReady = 0x90;

}  // namespace tb
