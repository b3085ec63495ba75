// A CUPS scheduler that takes the connection and never answers: the status and the job give
// up on it within their bounds and say so; one that cannot be reached is said to be so.
#include <arpa/inet.h>
#include <cups/cups.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "page_printer/cups_queue.h"
#include "platform/core/error.h"
#include "platform/printer/lpt_printer.h"
#include "tests/support/error_of.h"
#include "tests/support/fakes.h"

namespace tb {
namespace {

// A socket listening on the loopback that accepts nothing itself: the kernel completes each
// connection and keeps what is sent, and no answer ever comes; or, not listening, a port that
// refuses every connection. CUPS_SERVER names it meanwhile.
class SilentScheduler {
 public:
  // `listen`: false leaves the port bound and refusing every connection.
  explicit SilentScheduler(bool listen = true) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    const bool listening = fd_ >= 0 &&
                           ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                           (!listen || ::listen(fd_, 16) == 0) &&
                           ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    EXPECT_TRUE(listening);
    server_ = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    if (const char* old = std::getenv("CUPS_SERVER")) old_ = old;
    ::setenv("CUPS_SERVER", server_.c_str(), 1);
    cupsSetServer(nullptr);  // libcups reads CUPS_SERVER again
  }
  ~SilentScheduler() {
    if (old_) {
      ::setenv("CUPS_SERVER", old_->c_str(), 1);
    } else {
      ::unsetenv("CUPS_SERVER");
    }
    cupsSetServer(nullptr);
    ::close(fd_);
  }
  const std::string& server() const { return server_; }

 private:
  int fd_ = -1;
  std::string server_;
  std::optional<std::string> old_;
};

// tbprint's own bound, not the programs' longer one for tbprint, gives the answer.
TEST(StalledScheduler, TheStatusReadsNotReadyWithinSecondsAndSaysTheSchedulerDidNotAnswer) {
  SilentScheduler silent;
  LptPrinter printer("cups:office", 223, testing::ProgramPath());
  EXPECT_EQ(printer.Status(), queue_status::kNoPrinter);
  EXPECT_EQ(printer.StatusReason(),
            "cups:office: the CUPS scheduler (" + silent.server() + ") did not answer within 3 s");
}

TEST(StalledScheduler, AJobIsADeviceFaultSayingTheSchedulerDidNotAnswer) {
  SilentScheduler silent;
  PagePrinter printer(std::make_unique<CupsQueue>("office", std::chrono::milliseconds(1000)), "tbutil");
  auto channel = printer.Open();
  channel->Write("AS-RUN LOG\f");
  EXPECT_EQ(testing::ErrorOf([&] { channel->Close(); }), err::DeviceFault);
  EXPECT_EQ(printer.LastJob().failure, "Device fault (error 25): cups:office refused the job: the CUPS scheduler (" +
                                           silent.server() + ") did not answer within 1 s");
}

TEST(StalledScheduler, ASchedulerThatCannotBeReachedIsSaidSo) {
  SilentScheduler refusing(false);
  CupsQueue queue("office");
  EXPECT_EQ(queue.Status(), queue_status::kNoPrinter);
  EXPECT_EQ(queue.StatusReason(), "cups:office: the CUPS scheduler (" + refusing.server() + ") cannot be reached");
}

}  // namespace
}  // namespace tb
