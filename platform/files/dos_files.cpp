/*
 * Finds files by DOS name and reads, writes, renames and removes them. Locate splits a name into
 * directory, name and device, and PathOf then looks for an existing file whose name differs only
 * in case. Writing goes through FileReplacement: OutputFile gathers pieces for one file and
 * FileSet holds several, and the old contents stay in place until a commit. TextInput instead
 * loads its whole file at the start and hands out lines from memory.
 */
#include "platform/files/dos_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <cstdio>
#include <system_error>

#include "platform/core/ascii_case.h"
#include "platform/files/bounded_read.h"
#include "platform/files/file_replacement.h"
#include "platform/files/folder.h"
#include "platform/files/text_lines.h"

namespace tb::dos {

namespace {

// Only drive B: is checked here; a missing current directory shows up as the error of the later
// file call.
void RequireDirectory(const Location& where) {
  if (where.device == Device::DriveB && !IsFolder(where.directory)) {
    throw Error(err::DiskNotReady, "drive B: (" + where.directory.string() + ")");
  }
}

std::vector<std::string> DirectoryNames(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  // A directory that cannot be opened gives an empty list, not an error, so callers that must tell
  // the two apart check the directory first.
  DIR* d = ::opendir(dir.c_str());
  if (!d) return names;
  while (dirent* entry = ::readdir(d)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(d);
  // The order of readdir is arbitrary. Sorting gives Match its order and makes PathOf's choice the
  // same each time.
  std::sort(names.begin(), names.end());
  return names;
}

std::filesystem::path PathOf(const Location& where) {
  std::string wanted = UpperAscii(where.name);
  // The first match in sorted order wins: with LOG.TXT and log.txt both there, either spelling
  // gives LOG.TXT, since capitals sort first.
  for (const std::string& name : DirectoryNames(where.directory)) {
    if (UpperAscii(name) == wanted) return where.directory / name;
  }
  return where.directory / where.name;
}

// The file's Linux path with drive B:'s directory checked first.
std::filesystem::path ExistingPath(const Drives& drives, std::string_view dosName,
                                   Location& where) {
  where = Locate(drives, dosName);
  RequireDirectory(where);
  return PathOf(where);
}

}  // namespace

// "b:log-mon." gives drive B:'s directory, the name "log-mon" and Device::DriveB. Another drive
// letter is refused, and a name without one stays in the current directory.
Location Locate(const Drives& drives, std::string_view dosName) {
  Location loc{drives.current, std::string(dosName), Device::File};
  if (dosName.size() >= 2 && dosName[1] == ':') {
    char drive = static_cast<char>(std::toupper(static_cast<unsigned char>(dosName[0])));
    if (drive != 'B') throw Error(err::DeviceUnavailable, std::string(dosName));
    loc.directory = drives.b;
    loc.device = Device::DriveB;
    loc.name = std::string(dosName.substr(2));
  }
  if (!loc.name.empty() && loc.name.back() == '.' && loc.name != "." && loc.name != "..") {
    loc.name.pop_back();
  }
  // Checked after the dot is dropped, so that "...", by now "..", is refused too. The length 3
  // keeps the NUL byte in the set: a NUL in a name would cut the Linux path short.
  bool bad = loc.name.empty() || loc.name == "." || loc.name == ".." ||
             loc.name.find_first_of(std::string("/\\\0", 3)) != std::string::npos;
  if (bad) throw Error(err::BadFileName, std::string(dosName));
  return loc;
}

std::filesystem::path Resolve(const Drives& drives, std::string_view dosName) {
  Location loc = Locate(drives, dosName);
  RequireDirectory(loc);
  return PathOf(loc);
}

// "LOG*.T?T" matches "log-mon.txt". "*" alone matches only names with no extension, as its own
// extension part is empty, while "*.*" matches README as well.
bool WildcardMatch(std::string_view pattern, std::string_view name) {
  // DOS splits both at the last dot: base and extension match separately.
  auto split = [](std::string_view s) {
    std::size_t dot = s.rfind('.');
    if (dot == std::string_view::npos) return std::pair{s, std::string_view{}};
    return std::pair{s.substr(0, dot), s.substr(dot + 1)};
  };
  auto part = [](std::string_view p, std::string_view n) {
    std::size_t i = 0;
    for (; i < p.size(); ++i) {
      // The star takes the rest of this part, so whatever the pattern has after it is ignored:
      // "A*B" works as "A*".
      if (p[i] == '*') return true;
      if (i >= n.size()) {
        // A trailing ? also matches nothing, as on DOS.
        for (std::size_t j = i; j < p.size(); ++j)
          if (p[j] != '?' && p[j] != '*') return false;
        return true;
      }
      if (p[i] != '?' && std::toupper(static_cast<unsigned char>(p[i])) !=
                             std::toupper(static_cast<unsigned char>(n[i])))
        return false;
    }
    // The pattern is used up here, so characters left in the name mean no match: "LOG" does not
    // match "LOGS".
    return i == n.size();
  };
  auto [pb, pe] = split(pattern);
  auto [nb, ne] = split(name);
  return part(pb, nb) && part(pe, ne);
}

// Drive B: is not checked, so a missing directory gives an empty list, not an error.
std::vector<std::string> Match(const Drives& drives, std::string_view dosPattern) {
  Location loc = Locate(drives, dosPattern);
  std::vector<std::string> found;
  for (const std::string& name : DirectoryNames(loc.directory)) {
    if (WildcardMatch(loc.name, name) && !IsFolder(loc.directory / name)) found.push_back(name);
  }
  return found;
}

bool Exists(const Drives& drives, std::string_view dosName) {
  Location loc = Locate(drives, dosName);
  // A missing directory means the file does not exist, so this answers false where Resolve would
  // raise. A malformed name still raises.
  if (!IsFolder(loc.directory)) return false;
  std::filesystem::path path = PathOf(loc);
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::uintmax_t FileSize(const Drives& drives, std::string_view dosName) {
  Location loc;
  std::filesystem::path path = ExistingPath(drives, dosName, loc);
  // The file is opened, not only looked up, so its size is refused for the same kinds of file as
  // its contents.
  UniqueFd fd = OpenRegularFile(path, loc.device, std::string(dosName));
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0) RaiseErrno(errno, loc.device, std::string(dosName));
  return static_cast<std::uintmax_t>(st.st_size);
}

std::string ReadAll(const Drives& drives, std::string_view dosName, std::size_t limit) {
  Location loc;
  std::filesystem::path path = ExistingPath(drives, dosName, loc);
  return ReadRegularFile(path, limit, loc.device, std::string(dosName));
}

void WriteAll(const Drives& drives, std::string_view dosName, std::string_view bytes) {
  // If Write throws, `out` is destroyed without Close and the old file stays.
  OutputFile out(drives, dosName, OutputFile::Mode::Create);
  out.Write(bytes);
  out.Close();
}

void Append(const Drives& drives, std::string_view dosName, std::string_view bytes) {
  OutputFile out(drives, dosName, OutputFile::Mode::Append);
  out.Write(bytes);
  out.Close();
}

void ReplaceAtomically(const Drives& drives, std::string_view dosName, std::string_view bytes) {
  WriteAll(drives, dosName, bytes);
}

void Remove(const Drives& drives, std::string_view dosName) {
  Location loc = Locate(drives, dosName);
  RequireDirectory(loc);
  std::filesystem::path path = PathOf(loc);
  // For a symbolic link this removes the link, not the file it points to.
  if (::unlink(path.c_str()) != 0) RaiseErrno(errno, loc.device, std::string(dosName));
}

void Rename(const Drives& drives, std::string_view oldDosName, std::string_view newName) {
  Location from = Locate(drives, oldDosName);
  RequireDirectory(from);
  // The drive goes before the new name as well, so that Locate finds the same directory: B:OLD.TXT
  // renamed to NEW.TXT has the target B:NEW.TXT.
  std::string target = from.device == Device::DriveB ? "B:" + std::string(newName)
                                                     : std::string(newName);
  Location to = Locate(drives, target);
  std::filesystem::path oldPath = PathOf(from);
  if (!Exists(drives, oldDosName)) throw Error(err::FileNotFound, std::string(oldDosName));
  // This check ignores case, which the kernel's own does not on a case-sensitive file system. It
  // also means that LOG.TXT cannot be renamed to log.txt, as the target is then found to exist.
  if (Exists(drives, target)) throw Error(err::FileAlreadyExists, target);
  std::filesystem::path newPath = to.directory / to.name;
  // RENAME_NOREPLACE also refuses a file that appeared since the check; a file system
  // without it gets the plain rename after that check.
  int rc = ::renameat2(AT_FDCWD, oldPath.c_str(), AT_FDCWD, newPath.c_str(), RENAME_NOREPLACE);
  if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) rc = ::rename(oldPath.c_str(), newPath.c_str());
  if (rc != 0) RaiseErrno(errno, from.device, target);
}

namespace {

// Starts a replacement for the named file, and for Append puts the old contents in first.
// Appending thus costs a copy of the whole file and fails with FileTooLarge when the old contents
// exceed kDefaultReadLimit. A file that does not exist yet starts empty in both modes.
FileReplacement NewContents(const Drives& drives, std::string_view dosName,
                            OutputFile::Mode mode) {
  Location loc;
  std::filesystem::path path = ExistingPath(drives, dosName, loc);
  FileReplacement file(path, loc.device, std::string(dosName));
  // What is appended follows a copy of the old contents, so a failure leaves them as they were.
  if (mode == OutputFile::Mode::Append && Exists(drives, dosName)) {
    file.Write(ReadRegularFile(path, kDefaultReadLimit, loc.device, std::string(dosName)));
  }
  return file;
}

}  // namespace

OutputFile::OutputFile(const Drives& drives, std::string_view dosName, Mode mode)
    : file_(NewContents(drives, dosName, mode)), name_(dosName) {}

namespace {
// Tested after text is added, so the buffer may go a little over: with lines of 82 bytes, the
// 800th brings it to 65600 and sets off the write.
constexpr std::size_t kGathered = 64 * 1024;
}  // namespace

void OutputFile::Write(std::string_view bytes) {
  // The file is gone after Close, Discard or a failed write, and writing then raises an error
  // instead of losing text unseen.
  if (!file_) throw Error(err::BadFileNameOrNumber, name_);
  pending_ += bytes;
  if (pending_.size() >= kGathered) WritePending();
}

void OutputFile::WriteLine(std::string_view text) {
  if (!file_) throw Error(err::BadFileNameOrNumber, name_);
  pending_ += text;
  pending_ += "\r\n";
  if (pending_.size() >= kGathered) WritePending();
}

// A failed write drops the file: nothing of it takes the name.
void OutputFile::WritePending() {
  // Moved out and cleared first, so the buffer is empty whether or not the write succeeds.
  std::string bytes = std::move(pending_);
  pending_.clear();
  try {
    file_->Write(bytes);
  } catch (...) {
    file_.reset();
    throw;
  }
}

void OutputFile::Close() {
  if (!file_) return;
  if (!pending_.empty()) WritePending();
  // Taken out of the member before Commit, so the object counts as closed even if Commit throws,
  // and a second Close does nothing.
  FileReplacement file = std::move(*file_);
  file_.reset();
  file.Commit();
}

void OutputFile::Discard() {
  // Dropping the replacement uncommitted is what leaves the old file alone.
  file_.reset();
  pending_.clear();
}

void FileSet::Add(const Drives& drives, std::string_view dosName, std::string_view bytes) {
  FileReplacement file = NewContents(drives, dosName, OutputFile::Mode::Create);
  file.Write(bytes);
  file.StartFlush();
  // Added last, so a file whose write or flush failed never joins the set, and those added before
  // it stay.
  files_.push_back(std::move(file));
}

void FileSet::Commit() {
  CommitTogether(files_);
  files_.clear();
}

// end_ is worked out from data_, so data_ must stay declared before it in the class. With "AB",
// CR, LF and then Ctrl-Z, end_ is 4 and nothing from the Ctrl-Z on is read.
TextInput::TextInput(const Drives& drives, std::string_view dosName, std::size_t limit)
    : data_(ReadAll(drives, dosName, limit)), end_(TextBeforeCtrlZ(data_).size()) {}

bool TextInput::AtEnd() const { return pos_ >= end_; }

std::string TextInput::ReadLine() {
  if (AtEnd()) throw Error(err::InputPastEnd);
  // The view is cut at end_, so no line runs on past the Ctrl-Z. The line is returned as a copy,
  // which outlives this object's data_.
  return std::string(NextLine(std::string_view(data_).substr(0, end_), pos_));
}

}  // namespace tb::dos
