/*
 * Drives TellOfRecordsCheck twice on one station directory, first with a result without problems
 * and then with two, and reads back what the alert command and the metrics file received. An alert
 * goes out for the failure alone, while the metrics are rewritten both times.
 */
#include "tbrecords/records_check_told.h"

#include <gtest/gtest.h>

#include "tests/support/fakes.h"

namespace tb::records_tool {
namespace {

using namespace tb::testing;

TEST(RecordsCheckTold, ARecordsCheckThatFailsIsAlertedAndEitherWayInTheMetrics) {
  StationDir dir;
  // The alert command appends one line built from its variables and then its standard input, so
  // the file holds the headline followed by the body.
  const Settings settings = dir.Settings(Variables(
      {{"TB_ALERT", "{ echo \"$TB_ALERT_EVENT $TB_ALERT_STATUS $TB_ALERT_TEXT\"; cat; } >> '" +
                        (dir.Path() / "alerts").string() + "'"},
       {"TB_METRICS", "tapebank.prom"}}));
  TellOfRecordsCheck(settings, {.facts = {"cassette.rpt: 9000 counts"}, .problems = {}});
  EXPECT_FALSE(dir.Has("alerts"));
  EXPECT_NE(dir.Read("tapebank.prom").find("\ntapebank_records_check_ok 1\n"), std::string::npos);

  TellOfRecordsCheck(settings, {.facts = {}, .problems = {"cassette.rpt is damaged: line 12",
                                                          "the log is listed twice"}});
  const std::string alerts = dir.Read("alerts");
  EXPECT_EQ(alerts.substr(0, alerts.find('\n')),
            "records-check-failed 1 the records are not whole: cassette.rpt is damaged: line 12");
  EXPECT_NE(alerts.find("the log is listed twice"), std::string::npos) << alerts;
  EXPECT_NE(dir.Read("tapebank.prom").find("\ntapebank_records_check_ok 0\n"), std::string::npos);
}

}  // namespace
}  // namespace tb::records_tool
