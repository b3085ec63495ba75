#include "records/playcount_query.h"

namespace tb {

// Not built yet: the entry simply comes back to the main menu.
void PlayCountQuery(App&) {}

}  // namespace tb
