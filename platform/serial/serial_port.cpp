#include "platform/serial/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <utility>

#include "platform/core/error.h"
#include "platform/core/raw_line.h"

namespace tb {

namespace {

// After waiting on the line failed, the receiver looks again this often instead of spinning.
constexpr int kRetryMs = 500;
// A flow byte waits at most this long for room on the line (a peer or an adapter that does not
// take what we send); it then goes out once the line takes bytes again. Both ends' flow
// decisions wait on the byte's lock, so no wait on the line may be unbounded.
constexpr int kFlowWriteMs = 200;

// What COM1 relies on of the driver.
constexpr ModeParts kCom1Parts{IXON | IXOFF | IXANY | ICRNL | ISTRIP, 0,
                               CSIZE | PARENB | CSTOPB | CREAD | CLOCAL | CRTSCTS, ICANON, true,
                               false};

speed_t SpeedFor(long bitsPerSecond) {
  switch (bitsPerSecond) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B0;
  }
}

tcflag_t CharacterSize(int dataBits) {
  switch (dataBits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    case 8: return CS8;
    default: return 0;
  }
}

[[noreturn]] void Unavailable(const SerialSettings& line, const std::string& device,
                              const std::string& why) {
  throw SerialLineUnavailable("COM" + std::to_string(line.port), device, why);
}

}  // namespace

Com1Port::Com1Port(std::string device) : device_(std::move(device)) {}

Com1Port::~Com1Port() { Close(); }

// Carrier loss is always ignored here (CLOCAL), which is the only mode the reception asks for.
void Com1Port::SetCarrierLoss(int) {}

void Com1Port::SetDtr(int on) {
  if (!fd_.IsOpen()) return;
  int bits = TIOCM_DTR;
  ioctl(fd_.Get(), on ? TIOCMBIS : TIOCMBIC, &bits);  // a pseudo-terminal has no DTR to drop
}

void Com1Port::Open(const SerialSettings& line) {
  Close();
  ended_.store(false);
  if (line.port != 1) Unavailable(line, device_, "only COM1 is wired");
  speed_t baud = SpeedFor(line.speed);
  tcflag_t size = CharacterSize(line.dataBits);
  if (baud == B0 || size == 0 || line.parity != Parity::None) {
    throw Error(err::IllegalFunctionCall, device_ + ": unsupported line settings");
  }

  UniqueFd fd(open(device_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.IsOpen()) Unavailable(line, device_, std::strerror(errno));
  termios original{};
  if (tcgetattr(fd.Get(), &original) != 0) {
    Unavailable(line, device_, std::string("not a serial line (") + std::strerror(errno) + ")");
  }
  // Puts the line back as it was and says why it cannot be COM1.
  auto refuse = [&](const std::string& why) {
    tcsetattr(fd.Get(), TCSANOW, &original);
    Unavailable(line, device_, why);
  };
  termios wanted = RawLineSettings(original, baud, size);
  if (ApplyMode(fd.Get(), TCSANOW, wanted, kCom1Parts) != 0) {
    refuse("the driver does not take " + std::to_string(line.speed) + " bit/s, " +
           std::to_string(line.dataBits) + " data bits, no parity, raw");
  }
  // Reads and writes follow a poll, so the descriptor may block.
  int flags = fcntl(fd.Get(), F_GETFL);
  if (flags < 0 || fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
    refuse(std::string("cannot make the line blocking (") + std::strerror(errno) + ")");
  }

  int lines = 0;
  const int savedLines = ioctl(fd.Get(), TIOCMGET, &lines) == 0 ? lines : -1;
  int raise = TIOCM_DTR | TIOCM_RTS;
  if (ioctl(fd.Get(), TIOCMBIS, &raise) != 0 && errno != ENOTTY && errno != EINVAL) {
    refuse(std::string("cannot raise DTR and RTS (") + std::strerror(errno) + ")");
  }

  UniqueFd dataEvent(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
  UniqueFd receiverEvent(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
  if (!dataEvent.IsOpen() || !receiverEvent.IsOpen()) {
    int e = errno;
    if (savedLines >= 0) ioctl(fd.Get(), TIOCMSET, &savedLines);
    tcsetattr(fd.Get(), TCSANOW, &original);
    RaiseErrno(e, Device::Serial, device_);
  }
  fd_ = std::move(fd);
  dataEvent_ = std::move(dataEvent);
  receiverEvent_ = std::move(receiverEvent);
  savedModemLines_ = savedLines;
  original_ = original;
  ring_ = std::make_unique<SerialRing>(line.flowControl == FlowControl::XonXoff);
}

void Com1Port::StartReceiving() {
  if (!fd_.IsOpen() || receiver_.joinable()) return;
  stop_.store(false);
  ended_.store(false);
  receiver_ = std::thread([this] { ReceiverLoop(); });
}

void Com1Port::FlushReceive() {
  if (!fd_.IsOpen()) return;
  tcflush(fd_.Get(), TCIFLUSH);
  {
    std::lock_guard<std::mutex> flow(flowMutex_);
    if (std::uint8_t reply = ring_->Discard()) SendFlowByte(reply);
  }
  Signal(receiverEvent_.Get());
  StartReceiving();
}

bool Com1Port::DataWaiting() {
  if (!fd_.IsOpen()) return false;
  StartReceiving();
  return !ring_->Empty();
}

std::uint8_t Com1Port::ReadByte() {
  if (!fd_.IsOpen() || ring_->Empty()) return 0;
  // Only a read that leaves fewer than kXonBelow can owe the XON, and the receiver only adds
  // bytes meanwhile: the reads above that need no lock.
  std::unique_lock<std::mutex> flow(flowMutex_, std::defer_lock);
  if (ring_->Count() <= SerialRing::kXonBelow) flow.lock();
  SerialRing::Taken taken = ring_->Take();
  if (taken.reply) SendFlowByte(taken.reply);
  if (flow.owns_lock()) flow.unlock();
  if (taken.freedRoom) Signal(receiverEvent_.Get());
  return taken.byte;
}

// One count and one flow decision for the whole piece, where ReadByte makes them per byte.
std::size_t Com1Port::ReadBytes(std::uint8_t* into, std::size_t most) {
  if (!fd_.IsOpen() || most == 0) return 0;
  StartReceiving();
  std::lock_guard<std::mutex> flow(flowMutex_);
  SerialRing::TakenMany taken = ring_->Take(into, most);
  if (taken.reply) SendFlowByte(taken.reply);
  if (taken.freedRoom) Signal(receiverEvent_.Get());
  return taken.count;
}

void Com1Port::WaitForInput(int otherFd, int timeoutMs) {
  pollfd fds[2] = {{-1, POLLIN, 0}, {otherFd, POLLIN, 0}};
  if (fd_.IsOpen()) {
    StartReceiving();
    Drain(dataEvent_.Get());
    if (!ring_->Empty()) return;
    fds[0].fd = dataEvent_.Get();
  }
  if (fds[0].fd < 0 && otherFd < 0) return;
  poll(fds, 2, timeoutMs);
}

void Com1Port::Close() {
  if (!fd_.IsOpen()) return;
  if (receiver_.joinable()) {
    stop_.store(true);
    Signal(receiverEvent_.Get());
    receiver_.join();
  }
  ReleaseDescriptors();
}

void Com1Port::ReleaseDescriptors() {
  if (savedModemLines_ >= 0) ioctl(fd_.Get(), TIOCMSET, &savedModemLines_);
  tcsetattr(fd_.Get(), TCSANOW, &original_);
  fd_.Reset();
  dataEvent_.Reset();
  receiverEvent_.Reset();
  savedModemLines_ = -1;
  unsentFlow_.store(0);
}

bool Com1Port::LineEnded() { return fd_.IsOpen() && ended_.load() && ring_->Empty(); }

std::size_t Com1Port::Buffered() const { return ring_ ? ring_->Count() : 0; }
bool Com1Port::XoffSent() const { return ring_ && ring_->XoffSent(); }

void Com1Port::ReceiverLoop() {
  std::uint8_t chunk[1024];
  while (!stop_.load()) {
    std::size_t room = ring_->Room();
    // A full buffer takes nothing from the line: what the sender goes on sending waits in the
    // line's own buffers, so no buffered byte is overwritten and none is lost.
    short events = static_cast<short>((room > 0 ? POLLIN : 0) | (unsentFlow_.load() ? POLLOUT : 0));
    pollfd fds[2] = {{receiverEvent_.Get(), POLLIN, 0}, {events ? fd_.Get() : -1, events, 0}};
    int ready = poll(fds, 2, -1);
    if (ready < 0) {
      // Anything but a signal (no memory, too many descriptors) would fail again at once.
      if (errno != EINTR) WaitBeforeRetry();
      continue;
    }
    if (fds[0].revents) Drain(receiverEvent_.Get());
    if (stop_.load()) break;
    const short got = fds[1].revents;
    if (got & POLLOUT) {
      std::lock_guard<std::mutex> flow(flowMutex_);
      if (std::uint8_t owed = unsentFlow_.load()) SendFlowByte(owed);
    }
    if (!(got & POLLIN)) {
      if (got & (POLLHUP | POLLERR | POLLNVAL)) break;  // the line has ended
      continue;
    }
    ssize_t n = read(fd_.Get(), chunk, std::min(room, sizeof chunk));
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) break;  // the line has ended
    {
      std::lock_guard<std::mutex> flow(flowMutex_);
      if (std::uint8_t reply = ring_->Receive(chunk, static_cast<std::size_t>(n))) {
        SendFlowByte(reply);
      }
    }
    Signal(dataEvent_.Get());
  }
  // Hung up (a pseudo-terminal's other side closed), at its end, or the adapter pulled out:
  // nothing more will come. The reader learns it once the buffer is empty.
  if (!stop_.load()) {
    ended_.store(true);
    Signal(dataEvent_.Get());
  }
}

void Com1Port::SendFlowByte(std::uint8_t byte) {
  // A later decision replaces one still unsent: the peer only needs the latest.
  unsentFlow_.store(byte);
  pollfd out{fd_.Get(), POLLOUT, 0};
  int ready;
  while ((ready = poll(&out, 1, kFlowWriteMs)) < 0 && errno == EINTR) {
  }
  if (ready != 1 || (out.revents & POLLOUT) == 0) return;  // the receiver sends it later
  ssize_t n;
  while ((n = write(fd_.Get(), &byte, 1)) < 0 && errno == EINTR) {
  }
  if (n == 1) unsentFlow_.store(0);
}

void Com1Port::WaitBeforeRetry() {
  pollfd wake{receiverEvent_.Get(), POLLIN, 0};
  int ready = poll(&wake, 1, kRetryMs);
  if (ready > 0) Drain(receiverEvent_.Get());  // room again or stop: the loop looks at both
  if (ready < 0) std::this_thread::sleep_for(std::chrono::milliseconds(kRetryMs));
}

void Com1Port::Signal(int eventFd) {
  std::uint64_t one = 1;
  [[maybe_unused]] ssize_t n = write(eventFd, &one, sizeof one);
}

void Com1Port::Drain(int eventFd) {
  std::uint64_t count;
  [[maybe_unused]] ssize_t n = read(eventFd, &count, sizeof count);
}

}  // namespace tb
