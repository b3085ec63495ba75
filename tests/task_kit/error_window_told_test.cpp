#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/error.h"
#include "task_kit/error_window.h"
#include "tests/support/fake_app.h"
#include "tests/support/test_keys.h"

namespace tb {
namespace {

using namespace testing;

// Whoever is told of an error shown hears of it once, with the window already on the screen
// and before the operator's key.
TEST(ErrorWindowTold, OnceTheWindowIsDrawnAndBeforeTheKey) {
  FakeStation station;
  std::vector<std::string> told;
  station.app.errorShown = [&](const Error& e) {
    told.push_back(std::to_string(e.number()) + " " +
                   TextAt(station.console, 11, 1, 80).substr(10, 50) + " keys left " +
                   std::to_string(station.keyboard.Left()));
  };
  station.keyboard.Add(keys::Enter);
  ErrorWindow(station.app, Error(err::DiskFull, "B:A-MON.LST"));
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("61 "), std::string::npos) << told[0];
  EXPECT_NE(told[0].find("Error # 61 has occurred!"), std::string::npos) << told[0];
  EXPECT_NE(told[0].find("keys left 1"), std::string::npos) << told[0];
}

}  // namespace
}  // namespace tb
