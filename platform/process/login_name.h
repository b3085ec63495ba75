#pragma once
// Who runs this program, as the system knows the process's real user: the name the records'
// corrections carry. Taken from the user database, never from a variable the user can set.
#include <string>

namespace tb {

// The login name of the process's real user; "uid N" when the user database has none.
std::string LoginName();

}  // namespace tb
