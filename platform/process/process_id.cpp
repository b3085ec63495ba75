/*
 * Gives the system's process id as a plain long.
 */
#include "platform/process/process_id.h"

#include <unistd.h>

namespace tb {

long OwnProcessId() { return static_cast<long>(::getpid()); }

}  // namespace tb
