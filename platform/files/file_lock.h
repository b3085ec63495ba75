#pragma once
// An exclusive lock on a file (flock), held while the FileLock lives and released by the
// system when its process ends, however it ends. The file keeps a line naming its holder, so
// that whoever waits can say for whom.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/error.h"
#include "platform/core/unique_fd.h"

namespace tb {

// The lock stayed taken for the whole wait: error 70 (permission denied, the PC's word for a
// file another has locked), with the holder as the file names it.
class LockTaken : public Error {
 public:
  LockTaken(const std::string& what, std::string holder);
  const std::string& holder() const { return holder_; }

 private:
  std::string holder_;
};

class FileLock {
 public:
  // Takes the lock on `path`, created when missing (never through a link, never on anything
  // but a regular file: FileRefused 75), and writes `holder` into it. When another holds it,
  // calls `waiting` once with that holder ("tbutil[4711]", or "another program" when the file
  // does not say) and tries again until `wait` has passed: then raises LockTaken.
  static FileLock Take(const std::filesystem::path& path, const std::string& what,
                       std::string_view holder, std::chrono::milliseconds wait,
                       const std::function<void(const std::string& holder)>& waiting);

  // Lets the lock go for a while, the file kept open.
  void LetGo();
  // Takes it again as Take does.
  void TakeAgain(std::chrono::milliseconds wait,
                 const std::function<void(const std::string& holder)>& waiting);

 private:
  FileLock(UniqueFd fd, std::string what, std::string line)
      : fd_(std::move(fd)), what_(std::move(what)), line_(std::move(line)) {}
  void Acquire(std::chrono::milliseconds wait,
               const std::function<void(const std::string& holder)>& waiting);

  UniqueFd fd_;
  std::string what_;
  std::string line_;  // the holder's, as the file keeps it
};

}  // namespace tb
