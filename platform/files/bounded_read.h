#pragma once
// Reading a data file whole: only from a regular file (a FIFO, a device or a directory is
// refused at once, without waiting on it), and never more than the reader's limit, whatever
// size the file reports.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/error.h"
#include "platform/core/unique_fd.h"

namespace tb {

// Far above any file of the station; a reader with a tighter bound passes its own.
inline constexpr std::size_t kDefaultReadLimit = std::size_t{16} << 20;

// A file larger than its reader's limit: error 7 (out of memory), as a file too large to be
// loaded would be. Callers with a number of their own for it catch this.
class FileTooLarge : public Error {
 public:
  FileTooLarge(const std::string& what, std::size_t limit);
};

enum class Links { Follow, Refuse };

// A descriptor open for reading on a regular file. Raises FileRefused (error 75) with
// the reason for anything else, and for a symbolic link when links are refused; the PC error
// of a failed open otherwise.
UniqueFd OpenRegularFile(const std::filesystem::path& path, Device device, const std::string& what,
                         Links links = Links::Follow);

// The whole contents of a regular file of at most `limit` bytes; raises FileTooLarge for a
// longer one and the errors of OpenRegularFile.
std::string ReadRegularFile(const std::filesystem::path& path, std::size_t limit, Device device,
                            const std::string& what, Links links = Links::Follow);

// The rest of an open file, at most `limit` bytes (FileTooLarge past it).
std::string ReadOpenFile(const UniqueFd& fd, std::size_t limit, Device device,
                         const std::string& what);

// The rest of an open file handed to `take` a piece at a time, at most `limit` bytes: a file
// that is larger already is refused (FileTooLarge) before any piece, one that grows past the
// limit before the piece that crosses it.
void ReadOpenFileInPieces(const UniqueFd& fd, std::size_t limit, Device device,
                          const std::string& what,
                          const std::function<void(std::string_view)>& take);

}  // namespace tb
