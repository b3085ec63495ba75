#pragma once
// This program's process number, by which logs tell its runs apart.

namespace tb {

long OwnProcessId();

}  // namespace tb
