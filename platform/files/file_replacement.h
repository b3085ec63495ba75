#pragma once
// Writing a file so that a fault (a full disk, a signal, a power cut) leaves the old contents
// or the new, never a part, and so that nothing is ever written through a symbolic link or
// into something that is not a regular file. The new contents go to a file created
// exclusively beside the target under an unpredictable name; once complete and flushed it is
// renamed over the target and the directory is flushed.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/unique_fd.h"

namespace tb {

// Writes all of `bytes`, again after interruptions; raises the PC error for `device`.
void WriteFully(int fd, std::string_view bytes, Device device, const std::string& what);

// What a file of this type is when it is not a regular one ("a symbolic link", "a FIFO",
// "a directory", "a device", "a socket"); nothing for a regular file.
std::optional<std::string> NonRegularKind(mode_t mode);

// What stands at the path when it is not a regular file (a link counts as a link); nothing for
// a regular file or for nothing at all.
std::optional<std::string> NonRegularKindAt(const std::filesystem::path& path);

// Raises FileRefused (error 75), naming `what` and saying why, when `target`
// exists as a symbolic link or as anything other than a regular file.
void RequireRegularTarget(const std::filesystem::path& target, const std::string& what);

// The new contents of one file while they are written. Nothing of them is seen under the
// target's name until Commit; a replacement that is destroyed uncommitted removes its file.
class FileReplacement {
 public:
  // `mode`: the new file's permissions; none keeps the target's, or 0644 (less the umask)
  // for a new file. Raises 75 for a target refused by RequireRegularTarget, and the PC error
  // of the failure when the new file cannot be created.
  FileReplacement(std::filesystem::path target, Device device, std::string what,
                  std::optional<mode_t> mode = std::nullopt);
  FileReplacement(FileReplacement&& other) noexcept;
  FileReplacement& operator=(FileReplacement&&) = delete;
  ~FileReplacement();

  void Write(std::string_view bytes);
  // Starts writing the contents to the disk without waiting, so that the flushes of several
  // files overlap and Finish has less left to wait for.
  void StartFlush();
  // Flushes the contents to the disk and closes the new file: a full disk or a write error
  // shows here at the latest. Only the rename is left afterwards.
  void Finish();
  // Finishes when not yet done, checks the target again and renames the new file over it,
  // then flushes the directory.
  void Commit();
  // Commit without the directory's flush, for a set of files that flushes their directory
  // once for them all (FlushDirectoryOf).
  void Place();
  // Finishes when not yet done and gives the new file the name `name` in the target's
  // directory unless something has that name already: false then, and the new file waits for
  // another name. Never replaces a file.
  bool CommitAsNew(const std::filesystem::path& name);
  // Removes the new file; the target stays as it was.
  void Discard();

  const std::filesystem::path& target() const { return target_; }
  const std::string& what() const { return what_; }

 private:
  void Fail(int errnoValue);

  std::filesystem::path target_;
  std::filesystem::path temp_;
  Device device_;
  std::string what_;
  UniqueFd fd_;
  bool finished_ = false;
};

// Flushes the directory that holds `target`, so that a rename into it survives a power cut.
void FlushDirectoryOf(const std::filesystem::path& target);

// New contents for several files that take their names together, each written (and its
// flush started) by the caller: all are flushed before any takes its name, and each
// directory is flushed once after the renames. Raises as Finish and Place do.
void CommitTogether(std::vector<FileReplacement>& files);

// The whole new contents of `target` at once, as FileReplacement writes them.
void ReplaceFile(const std::filesystem::path& target, std::string_view bytes, Device device,
                 const std::string& what, std::optional<mode_t> mode = std::nullopt);

// A complete new file in `dir` that never replaces one: written as FileReplacement writes,
// then given the first of nameFor(1), nameFor(2), ... that is free (up to `tries` names;
// 58 when none is). Returns the path it was given.
std::filesystem::path WriteNewFile(const std::filesystem::path& dir,
                                   const std::function<std::string(int)>& nameFor, int tries,
                                   std::string_view bytes, Device device, const std::string& what);

}  // namespace tb
