#pragma once
// Runs part of a test in a child process of its own: a fault that hangs or spins, or a change
// no test may leave behind (resource limits, the standard descriptors), stays in the child.
#include <functional>

namespace tb::testing {

// The body's return value as the child's exit status, or 128 + the signal that ended it. A
// child still running after `limitSeconds` is ended by SIGALRM.
int RunInChild(const std::function<int()>& body, unsigned limitSeconds = 20);

}  // namespace tb::testing
