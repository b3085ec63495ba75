#include "recovery/retrieve_playlists.h"

namespace tb {

// Not built yet: the entry simply comes back to the main menu.
void RetrievePlaylists(App&) {}

}  // namespace tb
