#pragma once
// Files by their DOS names, on the drives that the station's settings give
// (platform/core/drives.h). An existing file is found whatever the case of its name; a new one is
// created in the case written. "LOG-MON." is LOG-MON without an
// extension. Every failure raises the PC error number (platform/core/error.h).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/drives.h"
#include "platform/core/error.h"
#include "platform/files/bounded_read.h"
#include "platform/files/file_replacement.h"

namespace tb::dos {

struct Location {
  std::filesystem::path directory;  // the station directory or drive B:'s
  std::string name;                 // the name as written, without drive or trailing dot
  Device device;
};

// Splits a DOS name into its directory and name. Raises 64 for a name that holds a path
// separator or is empty.
Location Locate(const Drives& drives, std::string_view dosName);

// The Linux path of a DOS name: the existing file that matches it without regard to case, or
// the name as written. Raises 71 when drive B:'s directory is missing.
std::filesystem::path Resolve(const Drives& drives, std::string_view dosName);

// The names in a location's directory that match a DOS pattern (`?` any one character, `*` the
// rest of the name or of the extension), case-insensitively, in sorted order.
std::vector<std::string> Match(const Drives& drives, std::string_view dosPattern);
bool WildcardMatch(std::string_view pattern, std::string_view name);

// A regular file of that name exists (a link to one counts).
bool Exists(const Drives& drives, std::string_view dosName);

// Reading: only regular files are read. A FIFO, a device or a directory under the name is
// refused at once with error 75; no more than the limit is ever read (FileTooLarge,
// platform/files/bounded_read.h), whatever size the file reports.
// The file's size in bytes, without reading it.
std::uintmax_t FileSize(const Drives& drives, std::string_view dosName);
std::string ReadAll(const Drives& drives, std::string_view dosName,
                    std::size_t limit = kDefaultReadLimit);

// Writing, all or nothing (platform/files/file_replacement.h): the new contents go to a new file
// beside the old one, created exclusively under an unpredictable name, and are renamed over
// it once complete and flushed. A failure (a full disk: 61) leaves the old file as it was. A
// name that is a symbolic link or anything but a regular file is refused with error 75.
void WriteAll(const Drives& drives, std::string_view dosName, std::string_view bytes);
// The old contents and `bytes` after them, written the same way.
void Append(const Drives& drives, std::string_view dosName, std::string_view bytes);
// The same as WriteAll.
void ReplaceAtomically(const Drives& drives, std::string_view dosName, std::string_view bytes);
void Remove(const Drives& drives, std::string_view dosName);
// Renames a file within its directory (the new name takes the old one's drive). Never
// replaces a file: raises 58 when the new name exists (in any case), 53 when the old one does
// not.
void Rename(const Drives& drives, std::string_view oldDosName, std::string_view newName);

// A file's new contents written piece by piece (Create: from empty; Append: after the old
// contents), as WriteAll writes them: they take the file's name only at Close. An OutputFile
// destroyed or discarded before Close leaves the old file as it was. Pieces are gathered and
// written 64 KiB at a time, so a file of many short lines costs few writes; a write's error
// (61 for a full disk) shows at that write or at Close.
class OutputFile {
 public:
  enum class Mode { Create, Append };
  OutputFile(const Drives& drives, std::string_view dosName, Mode mode);
  void Write(std::string_view bytes);
  // The text and CR LF.
  void WriteLine(std::string_view text);
  // Flushes the contents and puts them in place; raises the write's error (61 for a full
  // disk) with the old file left as it was.
  void Close();
  void Discard();

 private:
  void WritePending();

  std::optional<FileReplacement> file_;
  std::string name_;
  std::string pending_;  // written, not yet handed to the file
};

// New contents for several files that take their names together (the day's lists): each is
// written when added, all are flushed before any takes its name, and each directory is
// flushed once after the renames. A failure
// while adding, or a set dropped uncommitted, leaves every old file as it was.
class FileSet {
 public:
  void Add(const Drives& drives, std::string_view dosName, std::string_view bytes);
  // Checks every target again, then renames each new file into place.
  void Commit();

 private:
  std::vector<FileReplacement> files_;
};

// A text file opened for input, read line by line as LINE INPUT does: a line ends at CR LF, CR
// or LF; a Ctrl-Z byte ends the file.
class TextInput {
 public:
  TextInput(const Drives& drives, std::string_view dosName,
            std::size_t limit = kDefaultReadLimit);
  bool AtEnd() const;
  // Raises 62 when the file is at its end.
  std::string ReadLine();

 private:
  std::string data_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
};

}  // namespace tb::dos
