#pragma once
// Real faults for tests of what survives them: a process killed at each of its writes, and a
// folder on a full disk.
#include <filesystem>
#include <functional>
#include <string>

namespace tb::testing {

// Runs `work` in a child process once for every call it makes that changes a file (creating,
// writing, renaming, removing, changing modes), killing the child with SIGKILL just before
// the n-th such call in run n; then `check(n)` sees what the kill left. The last run is not
// killed (`check` gets 0). Returns the number of such calls in the whole work, or -1 when
// the system does not let a test trace its child. Every run starts from what `check` leaves,
// so `check` puts the files back as they were. Every run is bounded in time.
int KillAtEveryWrite(const std::function<void()>& work, const std::function<void(int)>& check);

// Runs `work` in a child process in which `folder` lies on a disk of its own that is already
// full (a private tmpfs, seen by no other process, gone with the child); returns what `work`
// returns, or the reason it could not run. Empty means the work found nothing wrong.
std::string WithFullFolder(const std::filesystem::path& folder,
                           const std::function<std::string()>& work);

}  // namespace tb::testing
