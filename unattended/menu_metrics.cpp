#include "unattended/menu_metrics.h"

#include "metrics/metrics.h"
#include "platform/core/error.h"
#include "play_counts/play_counts.h"
#include "printout/printer_ready.h"

namespace tb::unattended {

void UpdateMenuMetrics(App& app) {
  if (app.settings.metrics.empty()) return;
  metrics::Samples samples{{metrics::name::kPrinterStatus, PrinterStatus(app.dev.printer)}};
  try {
    const PlayCounts counts = ReadPlayCountFile(app.settings.drives);
    double plays = 0;
    for (int cassette = kFirstCassette; cassette <= kLastCassette; ++cassette) {
      plays += counts.Get(cassette);
    }
    samples[metrics::name::kPlaysCounted] = plays;
  } catch (const Error&) {
    // No cassette.rpt yet, or a damaged one (the records check tells of that): no count.
  }
  metrics::Update(app.settings.metrics, samples);
}

}  // namespace tb::unattended
