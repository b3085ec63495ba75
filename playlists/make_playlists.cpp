#include "playlists/make_playlists.h"

namespace tb {

// Not built yet: the entry simply comes back to the main menu.
void MakePlaylists(App&) {}

}  // namespace tb
