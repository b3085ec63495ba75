#include "records/usage_report.h"

namespace tb {

// Not built yet: the entry simply comes back to the main menu.
void UsageReportPrintout(App&) {}

}  // namespace tb
