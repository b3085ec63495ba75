/*
 * Checks that a printer that cannot take a job is refused and that the listener hears why. The
 * fixture installs a listener that collects pairs of status and reason. The test then tries
 * targets that are missing, of the wrong kind, locked or good, and compares what was collected,
 * clearing heard_ between them.
 */
#include "printout/printer_ready.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/error.h"
#include "platform/printer/lpt_printer.h"
#include "platform/printer/not_ready.h"
#include "tests/support/error_of.h"
#include "tests/support/fakes.h"

namespace tb {
namespace {

using testing::StationDir;

// What the listener heard: a status and a reason for each failed readiness test.
class NotReadyHeard : public ::testing::Test {
 protected:
  void SetUp() override {
    SetNotReadyListener([this](std::uint8_t status, const std::string& reason) { heard_.push_back({status, reason}); });
  }
  // The listener holds a pointer to this test object, so it must be removed before the object
  // goes.
  void TearDown() override { SetNotReadyListener(nullptr); }
  std::vector<std::pair<int, std::string>> heard_;
  StationDir station_;
};

TEST_F(NotReadyHeard, EveryFailedTestIsHeardWithThePrintersReason) {
  const std::string dir = station_.Path().string();
  station_.Write("plain.txt", "");
  std::filesystem::create_directory(station_.Path() / "locked");
  // Read and enter but not write: the folder is found, yet no file can be made in it.
  std::filesystem::permissions(station_.Path() / "locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  struct Case {
    std::string target;
    std::uint8_t fallback;
    int status;
    std::string reason;
  } cases[] = {
      {"pdf:" + dir + "/gone", 223, 255, "pdf:" + dir + "/gone does not exist"},
      {"pdf:" + dir + "/plain.txt", 223, 255, "pdf:" + dir + "/plain.txt is not a folder"},
      {"/dev/tb-no-such-printer", 223, 255, "/dev/tb-no-such-printer: No such file or directory"},
      {dir + "/LPT1.PRN", 199, 199, dir + "/LPT1.PRN has no status of its own: TB_LPT1_STATUS gives 199"},
  };
  // PrinterReady and RequirePrinterReady each report once, hence the same pair twice. The first
  // three cases give 255 although their fallback is 223; the plain file LPT1.PRN reports its
  // fallback, 199.
  for (const Case& c : cases) {
    heard_.clear();
    LptPrinter printer(c.target, c.fallback, testing::ProgramPath());
    EXPECT_FALSE(PrinterReady(printer)) << c.target;
    EXPECT_EQ(testing::ErrorOf([&] { RequirePrinterReady(printer); }), err::DeviceUnavailable);
    const std::pair<int, std::string> once{c.status, c.reason};
    EXPECT_EQ(heard_, (std::vector<std::pair<int, std::string>>{once, once})) << c.target;
  }
  if (::geteuid() != 0) {  // root may write anywhere
    heard_.clear();
    LptPrinter locked("pdf:" + dir + "/locked", 223, testing::ProgramPath());
    EXPECT_FALSE(PrinterReady(locked));
    ASSERT_EQ(heard_.size(), 1u);
    EXPECT_EQ(heard_[0].second, "pdf:" + dir + "/locked cannot be written in: Permission denied");
  }

  heard_.clear();
  LptPrinter ready("pdf:" + dir, 223, testing::ProgramPath());
  EXPECT_TRUE(PrinterReady(ready));
  // A test that passes is not reported.
  EXPECT_TRUE(heard_.empty());
}

}  // namespace
}  // namespace tb
