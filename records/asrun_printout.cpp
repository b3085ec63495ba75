#include "records/asrun_printout.h"

namespace tb {

// Not built yet: the entry simply comes back to the main menu.
void AsRunPrintout(App&) {}

}  // namespace tb
