#pragma once
// REN, DEL and COPY with DOS wildcards, and the name test of IF EXIST. Failures are reported
// as DOS's one-line messages on the command's output; nothing is ever asked.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/drives.h"
#include "tbcmd/output.h"

namespace tb::cmd {

// The new name that a wildcard target gives a file: "?" keeps the source's character at that
// place, "*" the rest of its name or extension ("?-MON.BAK" makes A-MON.LST into A-MON.BAK).
std::string TargetName(std::string_view pattern, std::string_view source);

// IF EXIST: whether any file matches the name (wildcards allowed).
bool AnyFileMatches(const dos::Drives& drives, std::string_view pattern, Output& out);

void RenameFiles(const dos::Drives& drives, const std::vector<std::string>& args, Output& out);
void DeleteFiles(const dos::Drives& drives, const std::vector<std::string>& args, Output& out);
void CopyFiles(const dos::Drives& drives, const std::vector<std::string>& args, Output& out);

}  // namespace tb::cmd
