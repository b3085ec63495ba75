#pragma once
// LISTBLD <day> | HELP | SETUP: builds the day's playlists A-<day>.LST onward from
// EXT-<day>.DAT, shows its help, or edits LISTBLD.VAL.
#include <string>
#include <vector>

#include "listbld/devices.h"

namespace tb::listbld {

// `ownPath` is the path the program was started by (it names the program and its setup
// file), `args` the arguments after it. Returns at every normal end, the refusals included;
// an unexpected file error ends the program with the run-time error report (ProgramEnd).
void RunListbld(const std::string& ownPath, const std::vector<std::string>& args, Devices& dev);

}  // namespace tb::listbld
