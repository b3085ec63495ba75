#pragma once
// The far end of a COM1 line, as the Traffic computer holds it: a new pseudo-terminal whose
// other side a receiver opens as TB_COM1, or an existing serial device. Sends paced bytes and
// obeys the receiver's XON/XOFF.
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/unique_fd.h"

namespace tb {

class SerialPeer {
 public:
  // A pseudo-terminal set raw, so that nothing sent is echoed or translated.
  static SerialPeer NewPseudoTerminal();
  // A serial device set to 9600 bit/s, 8 data bits, no parity, raw, modem lines ignored.
  static SerialPeer OpenDevice(const std::string& path);

  SerialPeer(SerialPeer&& other) noexcept;
  SerialPeer& operator=(SerialPeer&&) = delete;
  ~SerialPeer();

  // What the receiver opens: the pseudo-terminal's other side, or the device itself.
  const std::string& ReceiverPath() const { return receiverPath_; }
  bool IsPseudoTerminal() const { return pseudoTerminal_; }

  // Makes `link` a symbolic link to the receiver's side, removed again with the line. Only a
  // symbolic link (one left by an earlier run) is ever replaced; anything else there is the
  // error of the link refused (58 file already exists).
  void LinkAs(const std::filesystem::path& link);

  // Waits until a receiver has opened the pseudo-terminal, or until the receiver has closed
  // it again (at most `boundMs` when that is not negative). False when `stop` was set or the
  // bound passed first.
  bool WaitForReceiver(const std::atomic<bool>& stop);
  bool WaitForHangup(const std::atomic<bool>& stop, int boundMs = -1);

  struct SendResult {
    std::size_t sent = 0;
    int pauses = 0;       // XOFFs obeyed
    bool hungUp = false;  // the receiver closed the line before everything was sent
  };
  // Sends at about `bytesPerSecond` (0: as fast as the line takes them). With `obeyXoff` a
  // received XOFF holds the sending until the XON.
  SendResult Send(std::string_view bytes, int bytesPerSecond, bool obeyXoff,
                  const std::atomic<bool>& stop);

 private:
  SerialPeer(UniqueFd fd, std::string receiverPath, bool pseudoTerminal);
  bool HungUp() const;

  UniqueFd fd_;
  std::string receiverPath_;
  bool pseudoTerminal_;
  std::filesystem::path link_;
};

}  // namespace tb
