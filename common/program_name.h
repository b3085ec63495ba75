#pragma once
// The program's own name, taken from the path it was started by: it names the program on its
// screens and its setup file (LISTBLD.VAL, PICKPRT.VAL).
#include <cstddef>
#include <string>
#include <string_view>

namespace tb::common {

// How much of its own path each program looks at.
inline constexpr std::size_t kListbldPathLimit = 128;
inline constexpr std::size_t kPickprtPathLimit = 80;

// Directories ("/") removed, everything from the first "." dropped, cut to 12 characters.
// A path longer than `pathLimit` keeps its last `pathLimit` characters, so the file name
// survives a deep directory.
std::string ProgramName(std::string_view ownPath, std::size_t pathLimit);

// Program name + ".VAL", cut to 12 characters.
std::string SetupFileName(std::string_view programName);

}  // namespace tb::common
