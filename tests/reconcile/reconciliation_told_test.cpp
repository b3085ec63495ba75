/*
 * Checks what TellOfReconciliation leaves outside the program: an alert given to a shell command,
 * and counts in a metrics file. Both tests take a day from Reconciled, hand it over with the
 * settings from Alerting, then look at alerts and tapebank.prom in the station directory. One day
 * has a fault and a missed cart, the other has neither.
 */
#include "reconcile/reconciliation_told.h"

#include <gtest/gtest.h>

#include "metrics/metrics.h"
#include "tests/reconcile/reconcile_fixture.h"
#include "tests/support/fakes.h"
#include "tests/support/station_records.h"

namespace tb::reconcile {
namespace {

using namespace tb::testing;

const List kMorningList{
    'A', {Event(1, "NEWS", 90), Cart(2, "1000", Time{8, 0, 0}), Cart(3, "1001"), Cart(4, "1002")}};

// The braces group echo and cat under one redirect, so the file gets the TB_ALERT_ variables as
// its first line and the command's standard input after it.
Settings Alerting(const StationDir& dir) {
  return dir.Settings(Variables(
      {{"TB_ALERT", "{ echo \"$TB_ALERT_EVENT $TB_ALERT_DAY $TB_ALERT_STATUS $TB_ALERT_TEXT\"; cat; } >> '" +
                        (dir.Path() / "alerts").string() + "'"},
       {"TB_METRICS", (dir.Path() / "tapebank.prom").string()}}));
}

TEST(ReconciliationTold, MissedCartsAreAlertedAndEveryCountIsInTheMetrics) {
  StationDir dir;
  MemoryPrinter printer;
  // 1000 aired, 1001 faulted, 1002 never played.
  const DayReconciliation d = Reconciled(
      {kMorningList},
      {Aired("1000", Time{8, 0, 0}, Time{8, 0, 1}), Aired("1001", {}, Time{8, 0, 31}, 0x01, 0x02)});
  TellOfReconciliation(Alerting(dir), d, printer);
  const std::string alerts = dir.Read("alerts");
  EXPECT_EQ(alerts.substr(0, alerts.find('\n')),
            "reconcile-exceptions MON 1 RECONCILE MON: " + std::to_string(d.Count(Status::Missed)) +
                " missed, " + std::to_string(d.Count(Status::Fault)) + " fault");
  EXPECT_GT(d.Count(Status::Missed), 0);
  const metrics::Samples samples = metrics::Parse(dir.Read("tapebank.prom"));
  for (Status status : kStatuses) {
    const std::string key =
        metrics::Labelled(metrics::name::kReconcileItems, "status", StatusWord(status));
    // A status with a count of 0 must have its sample too; the ASSERT stops the test before at
    // would throw on a missing key.
    ASSERT_TRUE(samples.contains(key)) << key;
    EXPECT_EQ(samples.at(key), d.Count(status)) << key;
  }
}

TEST(ReconciliationTold, ACleanDayIsNoAlert) {
  StationDir dir;
  MemoryPrinter printer;
  const DayReconciliation d = Reconciled(
      {kMorningList}, {Aired("1000", Time{8, 0, 0}, Time{8, 0, 1}),
                       Aired("1001", {}, Time{8, 0, 31}), Aired("1002", {}, Time{8, 1, 1})});
  TellOfReconciliation(Alerting(dir), d, printer);
  // The redirect would create the file even for an empty message, so its absence shows that the
  // command did not run.
  EXPECT_FALSE(dir.Has("alerts"));
  EXPECT_NE(dir.Read("tapebank.prom").find("tapebank_reconcile_items{status=\"aired\"} 3\n"),
            std::string::npos);
}

}  // namespace
}  // namespace tb::reconcile
