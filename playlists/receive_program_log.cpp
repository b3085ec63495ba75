#include "playlists/receive_program_log.h"

namespace tb {

// Not built yet.
bool ReceiveProgramLog(App&, std::string_view) { return true; }

}  // namespace tb
