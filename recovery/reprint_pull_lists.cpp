#include "recovery/reprint_pull_lists.h"

namespace tb {

// Not built yet: the entry simply comes back to the main menu.
void ReprintPullLists(App&) {}

}  // namespace tb
